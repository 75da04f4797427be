# SPDX-License-Identifier: MIT
# cmake -DIN=<sip-build's .pyi> -DOUT=<the module's .pyi> -P stub.cmake
# SIP's stub has the C++ namespace's names as a class; the module has them at
# its top as well (its post-initialisation code), and so does the stub.
file(READ ${IN} _stub)
string(APPEND _stub "
# The namespace's names, at the module's top as the module has them.
Wizard = WizardFramework.Wizard
WizardPage = WizardFramework.WizardPage
ProgressBar = WizardFramework.ProgressBar
ImageView = WizardFramework.ImageView
loadTranslations = WizardFramework.loadTranslations
")
file(WRITE ${OUT} "${_stub}")
