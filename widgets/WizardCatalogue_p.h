// SPDX-License-Identifier: MIT
// How the catalogue loader (WizardCatalogue.cpp) reads the UI languages:
// private, for the loader and its tests.
#pragma once

#include <QStringList>

namespace WizardFramework {

// The catalogue names to look for, in order, for the UI languages
// @p languages (as QLocale::uiLanguages() gives them): each language with
// its territory, then alone ("pt-PT": pt_PT, pt), up to the first English
// one or one QLocale does not know, which end the walk: the sources' texts
// are English.
QStringList catalogueNames(const QStringList &languages);

// The folders a catalogue is looked for in, the first that holds one
// winning: the installed translations folder, found from the library's own
// file, then Qt's, then the catalogues built into the library.
QStringList catalogueFolders();

} // namespace WizardFramework
