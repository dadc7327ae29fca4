// SPDX-License-Identifier: MIT
#include "common/message_box.h"
#include "common/testing/scripted_dialogs.h"

#include <QTest>

using namespace common;
using common::testing::ScriptedMessages;

class TestMessageBox : public QObject {
    Q_OBJECT
private slots:
    void title_defaults_to_the_tool();
    void request_reaches_the_back_end();
    void unscripted_question_counts_and_answers_no();
};

void TestMessageBox::title_defaults_to_the_tool()
{
    ScriptedMessages backend;
    MessageBoxes boxes(backend, "Slimtag", nullptr);
    backend.answer(MessageAnswer::Ok);
    backend.answer(MessageAnswer::Ok);
    boxes.show("Done.");
    boxes.show("Done.", MessageButtons::Ok, MessageIcon::None, MessageAnswer::Ok, "Own title");
    QCOMPARE(backend.shown[0].title, QString("Slimtag"));
    QCOMPARE(backend.shown[1].title, QString("Own title"));
}

void TestMessageBox::request_reaches_the_back_end()
{
    ScriptedMessages backend;
    MessageBoxes boxes(backend, "Slimtag", nullptr);
    backend.answer(MessageAnswer::Yes);
    QCOMPARE(boxes.show("Go on?", MessageButtons::YesNo, MessageIcon::Question, MessageAnswer::No),
        MessageAnswer::Yes);
    const MessageRequest &shown = backend.shown.constFirst();
    QCOMPARE(shown.text, QString("Go on?"));
    QCOMPARE(shown.buttons, MessageButtons::YesNo);
    QCOMPARE(shown.icon, MessageIcon::Question);
    QCOMPARE(shown.default_button, MessageAnswer::No);
    QVERIFY(backend.script_used_up());
}

void TestMessageBox::unscripted_question_counts_and_answers_no()
{
    ScriptedMessages backend;
    MessageBoxes boxes(backend, "Slimtag", nullptr);
    QCOMPARE(boxes.show("Go on?", MessageButtons::YesNo), MessageAnswer::No);
    QCOMPARE(backend.unexpected, 1);
}

QTEST_GUILESS_MAIN(TestMessageBox)
#include "test_message_box.moc"
