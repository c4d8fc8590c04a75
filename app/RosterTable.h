#pragma once

// The windows of the program, one row each, in the order they are created at start-up (the splash window comes
// before them all and is not listed). X(class, name): the window's class and its name, which also names its
// phrase file. A window joins the program with its row here and the include of its header in RosterWindows.cpp. A
// second window of a class takes the name that Roster::add gives it: the first window's name + "_1".
// clang-format off
#define QOR_ROSTER(X)                       \
    X(TFormMenue, FormMenue)                \
    X(TFormIzbytok, FormIzbytok)            \
    X(TFormFindWord, FormFindWord)          \
    X(TFormBezProbelov, FormBezProbelov)    \
    X(TFormKarto, FormKarto)                \
    X(TFormKartoSet, FormKartoSet)          \
    X(TFormKartoResult, FormKartoResult)    \
    X(TFormKey2, FormKey2)                  \
    X(TFormDominanta, FormDominanta)        \
    X(TFormUgol, FormUgol)                  \
    X(TFormShultz, FormShultz)              \
    X(TFormShultzSet, FormShultzSet)        \
    X(TFormRead, FormRead)                  \
    X(TFormReaSet, FormReaSet)              \
    X(TFormAnaliz, FormAnaliz)              \
    X(TFormAnalizRes, FormAnalizRes)        \
    X(TFormAnalizSet, FormAnalizSet)        \
    X(TMetronom, Metronom)                  \
    X(TFormMetronomSet, FormMetronomSet)    \
    X(TFormUgolSet, FormUgolSet)            \
    X(TFormSlova, FormSlova)                \
    X(TFormSlovaEdit, FormSlovaEdit)        \
    X(TFormSlovaSearch, FormSlovaSearch)    \
    X(TFormSlovaDir, FormSlovaDir)          \
    X(TFormSlovaICO, FormSlovaICO)          \
    X(TFormSlovaEdit, FormSlovaEdit_1)      \
    X(TForm7bloks, Form7bloks)              \
    X(TFormHelp, FormHelp)                  \
    X(TFormSettings, FormSettings)          \
    X(TFormProgress, FormProgress)
// clang-format on
