// Tests of the message-box seam: what a responder sees, the default title, and the real box's answers.
#include "platform/msgbox.h"

#include <QApplication>
#include <QTest>
#include <QTimer>

class TestMsgBox : public QObject
{
    Q_OBJECT
private slots:
    // A responder sees prompt, style and the default title; without one the real box answers, and closing it
    // counts as Cancel.
    void answersThroughTheResponderOrTheBox()
    {
        QList<MsgBox::Call> calls;
        MsgBox::setResponder([&calls](const MsgBox::Call &c) {
            calls.append(c);
            return MsgBox::No;
        });
        QCOMPARE(MsgBox::show(" File not found.", MsgBox::YesNoCancel | MsgBox::Question), MsgBox::No);
        MsgBox::setResponder({});
        QCOMPARE(calls.size(), 1);
        QCOMPARE(calls[0].prompt, QString(" File not found."));
        QCOMPARE(calls[0].style, MsgBox::YesNoCancel | MsgBox::Question);
        QCOMPARE(calls[0].title, QString("Glossmark 1.0"));

        QTimer::singleShot(0, [] { QApplication::activeModalWidget()->close(); });
        QCOMPARE(MsgBox::show("Question?", MsgBox::YesNoCancel), MsgBox::Cancel);
    }
};

QTEST_MAIN(TestMsgBox)
#include "tst_msgbox.moc"
