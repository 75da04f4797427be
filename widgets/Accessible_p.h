// SPDX-License-Identifier: MIT
// Not installed: what the accessibility factories of both libraries share
// (header-only, compiled into each). Each module registers the interfaces of
// its own classes when its first object is made.
#pragma once

#include <QAccessible>
#include <QString>

#include <vector>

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

// The factories this library gave Qt, taken back when the library goes.
// Qt keeps bare function pointers, and a plugin that links the framework
// may be unloaded while the application runs on: a factory left behind
// points into unmapped code, and Qt calls it for the next widget whose
// interface it makes (a button's setText() is enough). Removing them is
// sound where keeping the library mapped (-z nodelete) is not: the host
// decides when a plugin goes, and a library that cannot leave also keeps
// its resources, translator and state around for a plugin loaded again.
// Every object of the library's classes is gone by then (their code goes
// too), and with them the interfaces Qt cached for them.
//
// The registry is per library: the header is compiled into each, and its
// inline functions have hidden visibility, so each library's copy of the
// static below is its own and its destructor runs as that library leaves
// (dlclose) or the process ends.
class AccessibleFactories {
public:
    AccessibleFactories() = default;
    AccessibleFactories(const AccessibleFactories &) = delete;
    AccessibleFactories &operator=(const AccessibleFactories &) = delete;
    ~AccessibleFactories()
    {
        // At the end of the process Qt's list goes after this (see Install()),
        // and is empty by then anyway: the application object cleared it.
        for (QAccessible::InterfaceFactory factory : m_factories)
            QAccessible::removeFactory(factory);
    }

    static void Install(QAccessible::InterfaceFactory factory)
    {
        // Qt's list first, then this registry: static objects are destroyed
        // in the reverse order of their making, so the registry, made
        // second, takes its factories out of a list that still exists.
        QAccessible::installFactory(factory);
        instance().m_factories.push_back(factory);
    }

private:
    static AccessibleFactories &instance()
    {
        static AccessibleFactories registry;
        return registry;
    }

    std::vector<QAccessible::InterfaceFactory> m_factories;
};

// Registers factory with Qt, once per factory however often it is called,
// and removes it when this library is unloaded.
template <QAccessible::InterfaceFactory Factory>
void InstallAccessibleFactory()
{
    static const bool installed = (AccessibleFactories::Install(Factory), true);
    Q_UNUSED(installed);
}

} // namespace WizardFramework
