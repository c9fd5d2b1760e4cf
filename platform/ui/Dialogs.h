#pragma once
// The one road to every modal prompt: messages, Yes/No questions, the captcha,
// and file and folder pickers. Forms never call QMessageBox, QFileDialog or
// QInputDialog themselves. Tests install a ScriptedResponder that answers each
// prompt from a script and records it word for word.
//
// Texts are passed exactly as the program states them; "\r" is shown as a line
// break but recorded unchanged.

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <memory>

class QWidget;

enum class DialogKind
{
    Information,
    Warning,
    Error,
    Question, // Yes/No
    Captcha,  // three caption lines; answer true when the text was typed exactly
    OpenFile,
    SaveFile,
    Folder,
};

struct DialogRequest
{
    DialogKind kind = DialogKind::Information;
    QString title;
    QString text;      // message or question; for pickers the caption
    QStringList lines; // captcha caption lines
    QString directory; // pickers: starting folder or file
    QString filter;    // pickers: name filter, Qt syntax ("PDF (*.pdf)")
};

struct DialogRecord
{
    DialogRequest request;
    QVariant answer; // bool for Question/Captcha, QString for pickers, invalid for messages
};

// Where prompts go. The default backend shows real widgets; tests swap in a
// ScriptedResponder.
class DialogBackend
{
public:
    virtual ~DialogBackend() = default;
    // Returns bool for Question and Captcha, QString (empty = cancelled) for
    // pickers, and an invalid QVariant for plain messages.
    virtual QVariant prompt(const DialogRequest &request) = 0;
};

class Dialogs
{
public:
    static void information(const QString &text, const QString &title = {});
    static void warning(const QString &text, const QString &title = {});
    static void error(const QString &text, const QString &title = {});
    // A piece of work done: an information when nothing was noted on the way,
    // else a warning with the notes under the text, one a line (an import that
    // cut texts to their columns names each).
    static void done(const QString &text, const QStringList &notes);
    // Yes/No question; true on Yes.
    static bool question(const QString &text, const QString &title = {});
    // The captcha confirmation: true when the user typed the shown text exactly.
    static bool captcha(const QString &line1, const QString &line2, const QString &line3);

    // Pickers return the chosen path, or an empty text when cancelled.
    static QString openFile(const QString &caption, const QString &directory = {},
                            const QString &filter = {});
    static QString saveFile(const QString &caption, const QString &directory = {},
                            const QString &filter = {});
    static QString folder(const QString &caption, const QString &directory = {});

    // The real captcha window registers itself here; without a hook the
    // captcha is refused.
    using CaptchaHook = std::function<bool(const QStringList &lines)>;
    static void setCaptchaHook(CaptchaHook hook);

    // Parent widget for real dialogs (the main window once it exists) when no
    // window of the program is active; else the active window owns them.
    static void setParentWidget(QWidget *parent);

    // Swaps the backend; returns the previous one. nullptr restores the default.
    static DialogBackend *setBackend(DialogBackend *backend);
    static DialogBackend *backend();

    // "\r" and "\r\n" become line breaks for display; a word of more than 20
    // characters (as the eye counts them: an emoji, a letter with its accents)
    // gets an unseen break point (U+200B) after every 20, never inside one.
    static QString displayText(const QString &text);

    static QVariant ask(const DialogRequest &request);

    // Told of every prompt before the backend answers it: the person acts again
    // there (a real window waits in an event loop of its own, a script does not).
    using AskObserver = std::function<void(const DialogRequest &)>;
    static void setAskObserver(AskObserver observer);
};

// Answers prompts from a script while it lives. Each prompt takes the first
// queued answer; a prompt with nothing queued is recorded as unexpected and
// answered "No"/cancel/refused. Messages need no queued answer.
class ScriptedResponder : public DialogBackend
{
public:
    ScriptedResponder();
    ~ScriptedResponder() override;
    ScriptedResponder(const ScriptedResponder &) = delete;
    ScriptedResponder &operator=(const ScriptedResponder &) = delete;

    void answerYes();
    void answerNo();
    void answerCaptcha(bool typedRight);
    void answerPath(const QString &path); // for OpenFile, SaveFile and Folder
    void answerCancel();                  // for a picker

    // Runs when the next prompt arrives (after recording it), e.g. to check
    // state while a question is on screen; its return value is the answer.
    void answerWith(std::function<QVariant(const DialogRequest &)> fn);

    const QList<DialogRecord> &records() const;
    QStringList texts() const;                // the text of every prompt, in order
    QStringList texts(DialogKind kind) const; // of one kind
    int unexpected() const;                   // prompts that found nothing queued
    int pending() const;                      // queued answers not used
    void clear();

    QVariant prompt(const DialogRequest &request) override;

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};
