# SPDX-License-Identifier: MIT
# The targets of WizardFramework 1.x, for one version more: both meant what
# is now the forms library, and linking them warns. Included by the build
# tree (with WIZARD_LEGACY_SCOPE GLOBAL, for a project that adds this one as
# a subdirectory) and by the installed package.
foreach(_wizard_old IN ITEMS ui wizard)
  if(NOT TARGET WizardFramework::${_wizard_old})
    add_library(WizardFramework::${_wizard_old} INTERFACE IMPORTED ${WIZARD_LEGACY_SCOPE})
    set_target_properties(WizardFramework::${_wizard_old} PROPERTIES
      INTERFACE_LINK_LIBRARIES WizardFramework::Forms
      DEPRECATION "WizardFramework::${_wizard_old} is deprecated since 2.0: link WizardFramework::Widgets (the Qt dialog Wizard) or WizardFramework::Forms (the forms layer and TfrmWizard)")
  endif()
endforeach()
unset(_wizard_old)
