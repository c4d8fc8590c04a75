/*
 * Reseeds the generator from the clock, its milliseconds cut to 32 bits.
 */
#include "Random.h"

#include <QDateTime>

void Random::randomize()
{
    m_engine.seed(static_cast<quint32>(QDateTime::currentMSecsSinceEpoch()));
}
