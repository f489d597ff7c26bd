// SPDX-License-Identifier: MIT
#include "faculty_list/facultycombo.h"
#include "faculty_list/facultyquiz.h"
#include "form_host/testing/invariants.h"

#include <QTest>

using namespace form_host;
using namespace form_host::testing;

namespace {

// The list changes only through Add, Remove and Clear, by one item or to empty; each event prints
// at most the second item; boxes carry the program's name and say only what the handlers say.
class FacultyListCheck final : public MonkeyCheck
{
public:
    // The program and list names are kept as views, so the caller's strings must outlive the
    // check. known_as is copied or moved in.
    FacultyListCheck(std::string_view program, std::string_view list, QString known_as)
        : m_program(program), m_list(list), m_known_as(std::move(known_as))
    {}

    // Sets the list that the first event is compared with.
    void started(Host& host) override { m_items = items_of(host.get<ListControl>(m_list)); }

    // Returns an empty string when the rules hold, or else a description of the first one broken.
    QString after(Host& host, const MonkeyEvent& event) override
    {
        // Stores the new items and takes the old ones in one step, so the next event starts from
        // here even if this one is reported. Prints and boxes are judged by the old list, the one
        // that the event met.
        const QStringList before = std::exchange(m_items, items_of(host.get<ListControl>(m_list)));
        if (!list_change_allowed(before, m_items))
            return QStringLiteral("the list went from %1 to %2 items in a way no button does")
                .arg(before.size())
                .arg(m_items.size());

        const auto& printed = event.printed;
        if (printed.size() > 1)
            return QStringLiteral("one event printed %1 lines").arg(printed.size());
        // The size is tested first, so before[1] is not read on a list with fewer than two items.
        if (printed.size() == 1 && (before.size() < 2 || printed.back() != before[1]))
            return QStringLiteral("printed '%1', which is not the second item").arg(printed.back());

        // One event may stand for several inputs, and each may open one box at most.
        if (event.boxes.size() > static_cast<std::size_t>(event.inputs))
            return QStringLiteral("%1 inputs opened %2 boxes").arg(event.inputs).arg(event.boxes.size());
        for (const SeenBox& box : event.boxes) {
            if (box.title != from_text(m_program) || box.buttons != QStringList{"OK"})
                return QStringLiteral("a box titled '%1' with buttons %2")
                    .arg(box.title, box.buttons.join(','));
            if (!box_text_allowed(box.text, before))
                return QStringLiteral("a box that says '%1'").arg(box.text);
        }
        return {};
    }

private:
    static bool list_change_allowed(const QStringList& before, const QStringList& after)
    {
        // An empty list is allowed after any list: Clear gives it, and so does Remove on a single
        // item.
        if (after == before || after.empty())
            return true;
        // The new list is the longer one here, so the three-argument std::equal cannot read past
        // its end.
        if (after.size() == before.size() + 1)
            return after.back() == "Com" && std::equal(before.begin(), before.end(), after.begin());
        if (after.size() + 1 != before.size())
            return false;
        // Finds the removed item and checks that the rest moved up. From Eng, Med, Pha to Eng, Pha
        // the lists first differ at index 1, so the old list from 2 is compared with the new one
        // from 1. If the last item went, nothing is left to compare and the result is true.
        const auto first_difference = std::mismatch(after.begin(), after.end(), before.begin()).second;
        return std::equal(first_difference + 1, before.end(),
                          after.begin() + (first_difference - before.begin()));
    }

    // An item's text is allowed because Print To MsgBox shows it. Error texts are matched by their
    // beginnings, since the endings vary with the button and the item count.
    bool box_text_allowed(const QString& text, const QStringList& items) const
    {
        return text == "Correct!" || text == "Wrong!!" || items.contains(text) ||
               text.startsWith("Nothing is selected in the " + m_known_as + ", so there is no item to ") ||
               text.startsWith("The " + m_known_as + " is empty, so there is no item to ") ||
               text.startsWith("The " + m_known_as + " has only ");
    }

    std::string_view m_program;
    std::string_view m_list;
    QString m_known_as;
    QStringList m_items;
};

} // namespace

class FacultyMonkeyTest : public QObject
{
    Q_OBJECT

private slots:
    void both_editions_keep_their_invariants_data()
    {
        QTest::addColumn<const Program*>("program");
        QTest::addColumn<QString>("list");
        QTest::addColumn<QString>("known_as");
        QTest::newRow("facultyquiz") << &facultyquiz::program << "LstFaculty"
                                     << "Faculties list";
        QTest::newRow("facultycombo") << &facultycombo::program << "CmbFaculty"
                                      << "Faculties combo box";
    }

    void both_editions_keep_their_invariants()
    {
        QFETCH(const Program*, program);
        QFETCH(QString, list);
        QFETCH(QString, known_as);
        // A named string, because the checks hold a view of it and it must live until
        // expect_invariants_kept returns.
        const std::string list_name = list.toStdString();
        // Passes a function that makes a check, not a check, so a new one with its own item list
        // can be made whenever it is called.
        expect_invariants_kept(*program,
                               [&] { return FacultyListCheck(program->name, list_name, known_as); });
    }
};

QTEST_MAIN(FacultyMonkeyTest)
#include "monkey_test.moc"
