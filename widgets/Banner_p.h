// SPDX-License-Identifier: MIT
// The banner artwork both wizards draw along their top (not installed).
#pragma once

#include <QIcon>

namespace WizardFramework {

/// The framework's banner picture, decoded once and shared by every wizard:
/// decoding it for each wizard made an open cost 15.8 M instructions instead
/// of 4.2 M (callgrind). banner@2x.png is the one screens with a pixel ratio
/// of 2 get.
#ifdef WIZARDFRAMEWORK_STATIC_DEFINE
void LinkStaticResources(); // WizardCatalogue.cpp: links the resources into the program
#endif

inline const QIcon &BannerPicture()
{
    static const QIcon banner = [] {
#ifdef WIZARDFRAMEWORK_STATIC_DEFINE
        LinkStaticResources();
#endif
        return QIcon(QStringLiteral(":/wizardframework/banner.png"));
    }();
    return banner;
}

} // namespace WizardFramework
