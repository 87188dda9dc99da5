/*
 * Tests TvEditConstraint, which attaches a format such as "%i{n1x4094}" to a line edit and then
 * polices it. Keys the format refuses are removed with a beep, and leaving a refused text shows a
 * message box and takes the focus back. A full field or a jump character moves the focus on, and
 * BuildFields lays out labels and edits from a format mixed with text. For every case init builds
 * a fresh Form of three edits and a button, hooks message boxes into boxes and beeps into a
 * counter. cleanup removes both hooks and resets the message tables.
 */
#include "base/ErrorCatalog.h"
#include "base/TvException.h"
#include "binding/TvEditConstraint.h"
#include "guibase/TvMessageBox.h"
#include "qtestmain/QtTestMain.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

#include <memory>

// A window of three edits and a button; the first edit carries the constraint under test.
class Form : public QWidget {
public:
    Form() {
        auto* layout = new QVBoxLayout(this);
        // Looping over the addresses of the three members lets one body create and lay out each
        // edit. The focus chain follows creation order, first, second, third, which Leave and the
        // focus checks rely on.
        for (QLineEdit** e : {&first, &second, &third}) {
            *e = new QLineEdit(this);
            layout->addWidget(*e);
        }
        layout->addWidget(new QPushButton(QStringLiteral("OK"), this));
        // Shown and activated so focus and key events reach the edits; init waits until the window
        // is active.
        show();
        activateWindow();
    }
    QLineEdit* first = nullptr;
    QLineEdit* second = nullptr;
    QLineEdit* third = nullptr;
};

class TestEditConstraint : public QObject {
    Q_OBJECT

    struct Box {
        QString title;
        QString text;
    };
    QList<Box> boxes;
    int beeps = 0;
    std::unique_ptr<Form> form;
    std::unique_ptr<TvEditConstraint> constraint;

    // Types into the first edit as the operator would, starting from an empty field.
    void Type(const QString& keys) {
        // Focus comes first so that a later Leave tabs away from the first edit; clearing makes
        // the keys checked from an empty text.
        form->first->setFocus();
        form->first->clear();
        QTest::keyClicks(form->first, keys);
    }
    // Types each key into whatever has the focus at that moment.
    static void TypeAlong(const QString& keys) {
        // The focus may move in the middle of typing, after a jump character or a full field. So
        // each key goes to whatever edit has the focus at that moment, as a Latin-1 key.
        for (QChar c : keys)
            QTest::keyClick(QApplication::focusWidget(), c.toLatin1());
    }
    // Moves the focus on with Tab: the first edit is left.
    void Leave() { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab); }

private slots:
    void init() {
        // The box title is checked against this name in leavingChecksTheText.
        QCoreApplication::setApplicationName("QTR-5190MX");
        boxes.clear();
        beeps = 0;
        TvMessageBox::SetHook([this](TvMessageBox::Kind, const QString& title, const QString& text) {
            boxes.append({title, text});
            // Every box is answered Ok and only recorded, so no case waits on a real dialog.
            return QMessageBox::Ok;
        });
        TvEditConstraint::SetBeep([this] { ++beeps; });
        form = std::make_unique<Form>();
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        constraint = std::make_unique<TvEditConstraint>(form.get(), true);
    }
    void cleanup() {
        // The constraint is destroyed before the form that owns the edits it was attached to.
        constraint.reset();
        form.reset();
        TvMessageBox::SetHook({});
        TvEditConstraint::SetBeep({});
        // Undoes gCommonTable.Replace from messagesFollowTheCommonTable, so later cases get the
        // default messages.
        ResetMessageTables();
    }

    void refusedKeystrokesAreRemovedWithABeep_data() {
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("sounds");
        QTest::newRow("integer") << "%i{n1x4094}"
                                 << "12a"
                                 << "12" << 1;
        QTest::newRow("integer sign") << "%i"
                                      << "-1-2"
                                      << "-12" << 1;
        QTest::newRow("unsigned") << "%u"
                                  << "-7"
                                  << "7" << 1;
        QTest::newRow("real") << "%f"
                              << "1.5.2"
                              << "1.52" << 1;
        // "0aFxg9": x and g are refused, two beeps, leaving "0aF9"; in the sign row only the
        // second '-' is refused.
        QTest::newRow("hex") << "%h"
                             << "0aFxg9"
                             << "0aF9" << 2;
        QTest::newRow("string") << "%s"
                                << "a b!"
                                << "a b!" << 0;
        QTest::newRow("list") << "%n,{n1x24l3}"
                              << "1,5,24"
                              << "1,5,24" << 0;
        // A second delimiter in a row or a delimiter first is refused, so "1,,5" becomes "1,5"
        // with one beep.
        QTest::newRow("list double delimiter") << "%n,{n1x24l3}"
                                               << "1,,5"
                                               << "1,5" << 1;
        QTest::newRow("list leading delimiter") << "%n,"
                                                << ",3"
                                                << "3" << 1;
    }
    void refusedKeystrokesAreRemovedWithABeep() {
        QFETCH(QString, format);
        QFETCH(QString, keys);
        constraint->Attach(format, form->first);
        Type(keys);
        QFETCH(QString, text);
        QFETCH(int, sounds);
        QCOMPARE(form->first->text(), text);
        QCOMPARE(beeps, sounds);
    }

    void leavingChecksTheText_data() {
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("good");
        QTest::addColumn<QString>("bad");
        QTest::addColumn<QString>("message");
        // Each row's good text passes silently, while the bad one gets the message. For example, 0
        // is below the n1 minimum, and the length row needs exactly 8 characters.
        QTest::newRow("range") << "%i{n1x4094}"
                               << "12"
                               << "0"
                               << "Please enter a number between 1 and 4094!";
        QTest::newRow("full length") << "%s{l8f}"
                                     << "abcdefgh"
                                     << "abcde"
                                     << "Please enter a string whose length is 8!";
        QTest::newRow("list range") << "%n,{n1x24l3}"
                                    << "1,5,24"
                                    << "1,30"
                                    << "Please enter a delimited number string with delimiter ','.\n"
                                       "Here,each number is between 1 and 24!";
        QTest::newRow("required") << "%s{l8n}"
                                  << "x"
                                  << "" << TvFieldFormat::kRequiredMessage;
    }
    // A refused text brings the message box (titled with the program's name) and the focus back; the
    // typed text stays for mending. Leaving again with the same text says nothing more.
    void leavingChecksTheText() {
        QFETCH(QString, format);
        QFETCH(QString, good);
        QFETCH(QString, bad);
        QFETCH(QString, message);
        constraint->Attach(format, form->first);
        Type(good);
        Leave();
        QVERIFY(boxes.isEmpty());
        // SavedText holds the last text that passed, here the good one.
        QCOMPARE(constraint->Record(form->first)->SavedText, good);

        Type(bad);
        Leave();
        QCOMPARE(boxes.size(), 1);
        QCOMPARE(boxes[0].text, message);
        QCOMPARE(boxes[0].title, QString("QTR-5190MX")); // the program's name, not its file's
        QCOMPARE(form->first->text(), bad);
        QCOMPARE(QApplication::focusWidget(), form->first);
        Leave();
        // The same refused text left a second time brings no second box.
        QCOMPARE(boxes.size(), 1);
    }

    // The message names the field by its label.
    void messageNamesTheField() {
        // The label's '&' mnemonic is dropped when the field is named: "Max &Age" gives "Max Age:
        // ".
        auto* label = new QLabel(QStringLiteral("Max &Age"), form.get());
        label->setBuddy(form->first);
        constraint->Attach(QStringLiteral("%i{n6x40}"), form->first);
        Type(QStringLiteral("77"));
        Leave();
        QCOMPARE(boxes.size(), 1);
        QVERIFY2(boxes[0].text.startsWith(QStringLiteral("Max Age: ")), qPrintable(boxes[0].text));
        QCOMPARE(form->first->text(), QStringLiteral("77"));
    }

    void messagesFollowTheCommonTable() {
        // The range message comes from the table's eighth entry: [MIN] and [MAX] are filled with
        // -5 and 5, and the escaped "\\n" becomes a real line break.
        gCommonTable.Replace({"Ok!", "x", "y", "z", "z", "z", "z", "Zwischen [MIN] und [MAX]!\\n([MIN])"});
        constraint->Attach(QStringLiteral("%i{n-5x5}"), form->first);
        Type(QStringLiteral("9"));
        Leave();
        QCOMPARE(boxes.size(), 1);
        QCOMPARE(boxes[0].text, QStringLiteral("Zwischen -5 und 5!\n(-5)"));
    }

    void fullFieldAdvances() {
        // l4 caps the length at 4 and a advances: the fourth digit moves the focus on, and a fifth
        // typed into the first edit is refused.
        constraint->Attach(QStringLiteral("%i{n600x4000l4a}"), form->first);
        Type(QStringLiteral("123"));
        QCOMPARE(QApplication::focusWidget(), form->first);
        QTest::keyClicks(form->first, QStringLiteral("4"));
        QCOMPARE(QApplication::focusWidget(), form->second);
        QCOMPARE(form->first->text(), QStringLiteral("1234"));
        QVERIFY(boxes.isEmpty());
        QTest::keyClicks(form->first, QStringLiteral("5"));
        QCOMPARE(form->first->text(), QStringLiteral("1234")); // no fifth digit
        // A full value put in by the program leaves the focus where it is.
        form->third->setFocus();
        // setText fills the field to its length, yet the focus stays on the third edit: only
        // typing advances.
        form->first->setText(QStringLiteral("4000"));
        QCOMPARE(QApplication::focusWidget(), form->third);
    }

    void jumpCharacterMovesOn() {
        // With "e." the '.' is neither inserted nor beeped, but moves the focus to the next edit;
        // w30 sets the width to 30.
        constraint->Attach(QStringLiteral("%i{w30n0x255l3e.}"), form->first);
        constraint->Attach(QStringLiteral("%i{w30n0x255l3e.}"), form->second);
        Type(QStringLiteral("12."));
        QCOMPARE(form->first->text(), QStringLiteral("12"));
        QCOMPARE(QApplication::focusWidget(), form->second);
        QCOMPARE(beeps, 0);
        QCOMPARE(form->first->width(), 30);
    }

    void emptyFieldIsAcceptedWithoutTheOldLeaveHook() {
        int exits = 0;
        // Attach returns the record by reference, so the old leave hook is set on it directly.
        constraint->Attach(QStringLiteral("%i{n1x4094}"), form->first).OldOnExit = [&](QLineEdit&) {
            ++exits;
            return true;
        };
        Type(QString());
        // An empty field passes without the hook; "7" then calls it exactly once.
        Leave();
        QCOMPARE(exits, 0);
        QVERIFY(boxes.isEmpty());
        Type(QStringLiteral("7"));
        Leave();
        QCOMPARE(exits, 1);
    }

    void oldHooksCanRefuse() {
        EditConstraint_s& r = constraint->Attach(QStringLiteral("%i{l2a}"), form->first);
        r.SavedText = QStringLiteral("5");
        // "13" fills l2a, but the change hook's false stops the advance. "99" advances, then the
        // leave hook's false restores SavedText "5" without a box.
        r.OldOnChange = [](QLineEdit& e) { return e.text() != QLatin1String("13"); };
        r.OldOnExit = [](QLineEdit& e) { return e.text() != QLatin1String("99"); };
        Type(QStringLiteral("13"));
        QCOMPARE(QApplication::focusWidget(), form->first); // the change hook stopped the advance
        Type(QStringLiteral("99"));
        QCOMPARE(QApplication::focusWidget(), form->second);
        QCOMPARE(form->first->text(), QStringLiteral("5")); // the leave hook put the old text back
        QVERIFY(boxes.isEmpty());
    }

    void placeholdersPass() {
        constraint->Attach(QStringLiteral("%i{n1x9l1n}"), form->first);
        // Both texts pass unchanged although they are neither digits nor one character long.
        for (const QString& text : {QStringLiteral("(NULL)"), QStringLiteral("(NOTDONE)")}) {
            form->first->setFocus();
            form->first->setText(text);
            Leave();
            QCOMPARE(form->first->text(), text);
        }
        QCOMPARE(beeps, 0);
        QVERIFY(boxes.isEmpty());
    }

    void detachLeavesTheEditFree() {
        constraint->Attach(QStringLiteral("%u{l3}"), form->first);
        // Detach deletes the record, so afterwards any text, "abc9" too, stays without beep or
        // box.
        constraint->Detach(form->first);
        QVERIFY(!constraint->Record(form->first));
        Type(QStringLiteral("abc9"));
        Leave();
        QCOMPARE(form->first->text(), QStringLiteral("abc9"));
        QCOMPARE(beeps, 0);
        QVERIFY(boxes.isEmpty());
    }

    void badFormatsAttachNothing() {
        // Each malformed format throws and leaves the edit without a record.
        for (const char* bad : {"%ix", "%i{n1", "%i{z}", "%"}) {
            QVERIFY_THROWS_EXCEPTION(TvException, constraint->Attach(QString::fromLatin1(bad), form->first));
            QVERIFY(!constraint->Record(form->first));
        }
    }

    void attachAllCutsAtEveryPercent() {
        // Cut at each '%': the first piece goes to the first edit, the second to the second. The
        // bare trailing '%' attaches nothing here and throws nothing, though Attach alone throws
        // on it.
        constraint->AttachAll(QStringLiteral("%i{n1x9}%s{l4}%"), {form->first, form->second});
        QCOMPARE(constraint->Record(form->first)->Type, 'i');
        QCOMPARE(constraint->Record(form->second)->MaxLength, 4);
        QVERIFY(!constraint->Record(form->third));

        try {
            // Four pieces for three edits throw errControlCount.
            constraint->AttachAll(QStringLiteral("%u%u%u%u"), {form->first, form->second, form->third});
            QFAIL("four pieces went to three edits");
        } catch (const TvException& e) {
            QCOMPARE(e.Code(), static_cast<int>(errControlCount));
        }
        QVERIFY_THROWS_EXCEPTION(TvException,
                                 constraint->AttachAll(QStringLiteral("%u%z"), {form->third, form->second}));
        QVERIFY(!constraint->Record(form->third)); // the good first piece was not attached either
        QCOMPARE(constraint->Record(form->second)->Type, 's');
    }

    void buildFieldsLaysOutARow() {
        QFrame panel;
        panel.setFrameShape(QFrame::Panel);
        QList<QLineEdit*> edits;
        // Text between fields becomes labels, giving label, edit, label, edit; each child sits 2
        // px right of the one before, at y 0, and the panel loses its frame.
        constraint->BuildFields(&panel, QStringLiteral("Port %i{n1x28} of %i{n1x28}"), &edits);
        const QList<QWidget*> children = panel.findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
        QCOMPARE(children.size(), 4);
        QCOMPARE(edits.size(), 2);
        QCOMPARE(qobject_cast<QLabel*>(children[0])->text(), QStringLiteral("Port "));
        QCOMPARE(children[1], edits[0]);
        QCOMPARE(qobject_cast<QLabel*>(children[2])->text(), QStringLiteral(" of "));
        QCOMPARE(children[3], edits[1]);
        for (int k = 1; k < 4; ++k) {
            QCOMPARE(children[k]->x(), children[k - 1]->geometry().right() + 2);
            QCOMPARE(children[k]->y(), 0);
        }
        QCOMPARE(constraint->Record(edits[1])->Max, 28.0);
        QCOMPARE(panel.frameShape(), QFrame::NoFrame);
    }

    void buildFieldsAddressRow() {
        auto* panel = new QFrame(form.get());
        form->layout()->addWidget(panel);
        panel->show();
        QList<QLineEdit*> edits;
        constraint->BuildFields(panel,
                                QStringLiteral("%i{w30n0x255l3ae.}.%i{w30n0x255l3ae.}.%i{w30n0x255l3ae.}."
                                               "%i{w30n0x255l3ae.}  100%% / %n,{l3}"),
                                &edits);
        // Four octet edits and one list edit. The labels are ".", ".", "." and "  100% / ", where
        // "%%" became one '%'.
        QCOMPARE(edits.size(), 5);
        const QList<QLabel*> labels = panel->findChildren<QLabel*>();
        QCOMPARE(labels.size(), 4);
        QCOMPARE(labels.last()->text(), QStringLiteral("  100% / "));
        QCOMPARE(constraint->Record(edits[4])->Delimiter, ',');
        for (int k = 0; k < 4; ++k)
            QCOMPARE(edits[k]->width(), 30);
        // Typing an address runs through the octets.
        edits[0]->setFocus();
        // "10" and "." move to the second edit, "1" and "." to the third, and "255" fills three
        // digits and advances, so "7" lands in the fourth edit: "10"+"1"+"255"+"7" = "1012557".
        TypeAlong(QStringLiteral("10.1.255"));
        QCOMPARE(QApplication::focusWidget(), edits[3]);
        TypeAlong(QStringLiteral("7"));
        QCOMPARE(edits[0]->text() + edits[1]->text() + edits[2]->text() + edits[3]->text(),
                 QStringLiteral("1012557"));
        form->adjustSize();
        // Saves a picture of the row to the temporary folder; the check only needs the save to
        // succeed.
        QVERIFY(form->grab().save(QDir::temp().filePath(QStringLiteral("qtr-edit-constraint-row.png"))));
    }
};

QTR_TEST_MAIN(TestEditConstraint)
#include "tst_EditConstraint.moc"
