// SPDX-License-Identifier: MIT
// The real wizard as tst_wizard_model drives it, and as the sequences it
// prints replay: pages of one line edit (its field "f_<alias>", mandatory
// when asked), a route and hooks that follow a table, validators of a few
// kinds, and a log of the hooks run ("init:p1", "route:p1", "validate:p1",
// "check:p1", "cleanup:p1", "done:1"). Include it in a test of the dialog
// to paste a printed sequence there.
#pragma once

#include "NavigationModel.h"

#include <WizardFramework/Wizard>
#include <WizardFramework/WizardPage>

#include <QAbstractButton>
#include <QCoreApplication>
#include <QFormLayout>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include <map>
#include <stdexcept>

namespace navtest {

using navmodel::Answer;
using navmodel::Check;
using navmodel::Hook;
using WizardFramework::Wizard;
using WizardFramework::WizardPage;

class Harness {
    // The wizard's hooks, logged; the table says what else they do.
    class Probe : public Wizard {
    public:
        explicit Probe(Harness *h) : FHarness(h) {}
        bool validateCurrentPage() override
        {
            FHarness->log << QStringLiteral("validate:") + currentAlias();
            return Wizard::validateCurrentPage();
        }

    protected:
        void initializePage(const QString &alias) override
        {
            FHarness->log << QStringLiteral("init:") + alias;
            Wizard::initializePage(alias);
            FHarness->hookRemoves(alias, Hook::InitRemoves);
        }
        void cleanupPage(const QString &alias) override
        {
            FHarness->log << QStringLiteral("cleanup:") + alias;
            Wizard::cleanupPage(alias);
            FHarness->hookRemoves(alias, Hook::CleanupRemoves);
        }

    private:
        Harness *FHarness;
    };

public:
    Harness() = default;
    Harness(const Harness &) = delete;
    Harness &operator=(const Harness &) = delete;
    ~Harness() { delete FWizard.data(); }

    Wizard *w() const { return FWizard.data(); }
    QStringList takeLog()
    {
        QStringList out;
        out.swap(log);
        return out;
    }

    // A new wizard with these pages ("p1*": its field is mandatory), shown.
    void create(const QStringList &specs)
    {
        delete FWizard.data();
        behaviours.clear();
        FWizard = new Probe(this);
        Wizard *wizard = FWizard;
        QObject::connect(wizard, &QDialog::finished, wizard,
                         [this](int result) { log << QStringLiteral("done:%1").arg(result); });
        wizard->setRoute([this](const QString &from) { return answer(from); });
        for (const QString &spec : specs)
            addPage(QString(spec).remove(QLatin1Char('*')), spec.endsWith(QLatin1Char('*')));
        wizard->show();
    }
    // A page whose line edit is the field "f_<alias>", registered before
    // the page joins.
    static WizardPage *page(const QString &alias, bool mandatory)
    {
        auto *page = new WizardPage;
        page->setObjectName(alias);
        auto *edit = new QLineEdit;
        edit->setObjectName(alias + QStringLiteral(".edit"));
        (new QFormLayout(page))->addRow(alias, edit);
        page->registerField(QStringLiteral("f_") + alias + (mandatory ? QStringLiteral("*") : QString()), edit);
        return page;
    }
    void addPage(const QString &alias, bool mandatory)
    {
        if (!w())
            return;
        WizardPage *p = page(alias, mandatory);
        if (!w()->addPage(p, alias))
            delete p;
    }
    void setPage(const QString &alias, bool mandatory)
    {
        if (!w())
            return;
        WizardPage *p = page(alias, mandatory);
        if (!w()->setPage(alias, p))
            delete p;
    }
    // The field of page @p alias, as the person types it.
    void type(const QString &alias, const QString &text)
    {
        if (QWidget *p = w() ? w()->page(alias) : nullptr)
            if (auto *edit = p->findChild<QLineEdit *>())
                edit->setText(text);
    }
    void route(const QString &from, Answer answer, const QString &alias = QString())
    {
        behaviours[from].answer = answer;
        behaviours[from].answerAlias = alias;
    }
    void hook(const QString &alias, Hook hook, const QString &removed = QString())
    {
        behaviours[alias].hook = hook;
        behaviours[alias].hookAlias = removed;
    }
    void validator(const QString &alias, Check check)
    {
        QWidget *p = w() ? w()->page(alias) : nullptr;
        if (!p)
            return;
        if (check == Check::None) {
            w()->setPageValidator(p, {});
            return;
        }
        w()->setPageValidator(p, [this, alias, check] {
            log << QStringLiteral("check:") + alias;
            switch (check) {
            case Check::Refuse:
                return false;
            case Check::Close:
                FWizard->close();
                return true;
            case Check::Delete:
                delete FWizard.data();
                return false;
            default:
                return true;
            }
        });
    }
    // The person clicks @p which: only a button that shows and is enabled,
    // in a wizard on the screen.
    void click(Wizard::Button which)
    {
        if (w() && w()->isVisible() && w()->isButtonShown(which) && w()->button(which)->isEnabled())
            w()->button(which)->click();
    }
    void escape()
    {
        if (w() && w()->isVisible())
            QTest::keyClick(w(), Qt::Key_Escape);
    }

    QStringList log;

private:
    QString answer(const QString &from)
    {
        log << QStringLiteral("route:") + from;
        const navmodel::Behaviour b = behaviours[from];
        switch (b.answer) {
        case Answer::Name:
            return b.answerAlias;
        case Answer::Last:
            return Wizard::lastPage();
        case Answer::Throw:
            throw std::runtime_error("the route failed");
        case Answer::RemoveThenFollow:
            removeOther(b.answerAlias);
            return QString();
        case Answer::Follow:
            break;
        }
        return QString();
    }
    void hookRemoves(const QString &alias, Hook which)
    {
        const navmodel::Behaviour b = behaviours[alias];
        if (b.hook == which)
            removeOther(b.hookAlias);
    }
    // The table's hooks remove only a page that is not on show.
    void removeOther(const QString &alias)
    {
        if (w() && w()->page(alias) && w()->currentAlias() != alias)
            w()->removePage(alias);
    }

    QPointer<Wizard> FWizard;
    std::map<QString, navmodel::Behaviour> behaviours;
};

} // namespace navtest
