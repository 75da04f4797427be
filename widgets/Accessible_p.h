// SPDX-License-Identifier: MIT
// Not installed: what the accessibility factories of both libraries share
// (header-only, compiled into each). Each module registers the interfaces of
// its own classes when its first object is made.
#pragma once

#include <QAccessible>
#include <QString>

namespace WizardFramework {

// Whether Qt asks @p className's factory for exactly T: it asks with the
// object's own class name first, then with each base class's in turn, so a
// subclass of T gets T's interface once the walk reaches T.
template <class T>
bool AsksFor(const QString &className)
{
    // Qt asks every factory for every class up the chain: measure the name once.
    static const QLatin1String name(T::staticMetaObject.className());
    return className == name;
}

// Registers factory with Qt, once per factory however often it is called.
template <QAccessible::InterfaceFactory Factory>
void InstallAccessibleFactory()
{
    static const bool installed = (QAccessible::installFactory(Factory), true);
    Q_UNUSED(installed);
}

} // namespace WizardFramework
