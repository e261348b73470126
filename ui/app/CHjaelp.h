#pragma once

#include <QDialog>
#include <QString>

#include <functional>
#include <vector>

class QTextBrowser;

// The program's help: one document of topics, shown in a help window that
// opens at the topic of the control or window F1 was pressed in.
class CHjaelp : public QDialog {
    Q_OBJECT
public:
    struct Emne {
        const char* anker;
        const char* titel;
        const char* tekst; // HTML
    };
    static const std::vector<Emne>& Emner();
    static bool FindesEmne(const QString& anker);
    // The whole help document as HTML.
    static QString Dokument();

    // The topic for a widget: its own "hjaelpEmne" property or the nearest
    // parent's (for a tab widget, its shown page's first); "indhold" when none has one.
    static QString EmneFor(const QWidget* w);
    // Opens (or brings forward) the help window at a topic, over the window w.
    static void Vis(QWidget* over, const QString& anker);
    // Sets the topic property on a widget.
    static void SaetEmne(QWidget* w, const QString& anker);

    // F1 opens the topic of the focused control or its window, and Shift + F1 starts
    // the "what's this" mode, in every window and dialog, modal ones included (a
    // shortcut of the main window does not reach a modal dialog). Installed once on
    // the application; reserve gives the topic when the focus finds none and no modal
    // dialog is open (the main window's active document window).
    static void InstallerTaster(std::function<QString()> reserve);
    // The topic F1 opens when fokus has the focus.
    static QString EmneForTast(const QWidget* fokus);
    // Where Vis shows a topic instead of the help window, for tests; empty = the window.
    static std::function<void(QWidget*, const QString&)>& Visning();

    // The help window's text, for tests.
    static CHjaelp* Aaben();
    QString VistAnker() const { return m_anker; }

private:
    explicit CHjaelp(QWidget* parent);
    void GaaTil(const QString& anker);

    QTextBrowser* m_tekst = nullptr;
    QString m_anker;
};
