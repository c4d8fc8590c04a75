#pragma once

#include <QtGlobal>
#include <random>

// The process-wide pseudo-random generator. Windows seed it from the clock; tests seed it with a fixed value.
class Random
{
public:
    Random() { randomize(); }
    void seed(quint32 value) { m_engine.seed(value); }
    void randomize();
    // A uniform integer r with 0 <= r < k; 0 when k <= 0. Inline: the trainers draw it for every word of a text.
    // The engine's 32-bit output is scaled by a 64-bit product, and the few outputs that would favour some values are
    // drawn again (Lemire's method). It is the mapping that libstdc++'s uniform_int_distribution uses for this
    // engine, written out so that a seed gives the same numbers with every standard library.
    int random(int k)
    {
        if (k <= 1)
            return 0;
        const quint32 range = quint32(k);
        quint64 product = quint64(quint32(m_engine())) * range;
        quint32 low = quint32(product);
        if (low < range) {
            const quint32 threshold = quint32(-range) % range;
            while (low < threshold) {
                product = quint64(quint32(m_engine())) * range;
                low = quint32(product);
            }
        }
        return int(product >> 32);
    }

private:
    std::mt19937 m_engine;
};
