#pragma once

#include "analysis/AnalysisSettings.h"

#include <QStringList>

// The analyser's steps as they are written, with nothing made faster: the line changed in place position by
// position, every sequence collected into one list, the whole list sorted and thinned step by step, with
// positions counted from 1. The tests hold the core to these.
namespace reference {

QString normalise(QString s, const AnalysisSettings& settings);

QStringList wordAnalysis(const QStringList& lines, const AnalysisSettings& settings, const QStringList& stopList,
                         QStringList* normalised = nullptr);

// Empty when the letter analysis finds nothing.
QStringList letterAnalysis(const QStringList& lines, const AnalysisSettings& settings, const QStringList& stopList,
                           QStringList* normalised = nullptr);

} // namespace reference
