/*
 * Shows the core's messages and questions as modal Qt message boxes. Each box is translated from
 * the core's icon and button enums, placed over whatever window is active, and widened for its
 * caption. The clicked button is then mapped back to the core's answer. Show and Ask build their
 * boxes the same way and differ only in buttons and result.
 */
#include "CQtMessageSink.h"

#include <QApplication>
#include <QGridLayout>
#include <QMessageBox>
#include <QSpacerItem>

namespace {
// The None case and any value not listed fall through to a box without an icon.
QMessageBox::Icon TilIkon(MessageIcon icon)
{
    switch (icon) {
    case MessageIcon::Information:
        return QMessageBox::Information;
    case MessageIcon::Warning:
        return QMessageBox::Warning;
    case MessageIcon::Error:
        return QMessageBox::Critical;
    case MessageIcon::Question:
        return QMessageBox::Question;
    case MessageIcon::None:
        break;
    }
    return QMessageBox::NoIcon;
}

// A box without a caption of its own carries the program's name, as the
// storage layer's few English messages expect.
QString Titel(const std::string& caption)
{
    return caption.empty() ? QStringLiteral("Kvedra") : QString::fromStdString(caption);
}

// A modal dialog that is open wins, so the box stacks above it rather than behind it; with no
// active window at all, the box gets no parent.
QWidget* Ejer()
{
    if (QWidget* w = QApplication::activeModalWidget())
        return w;
    return QApplication::activeWindow();
}
} // namespace

void CQtMessageSink::GivTitelPlads(QMessageBox& box)
{
    // The window manager writes the caption in a bold font between the icon
    // and the buttons of the title bar; the box is made wide enough for it.
    QFont fed = box.font();
    fed.setBold(true);
    // The caption's width in bold, plus a quarter, plus 120 px of room for the title bar's icon
    // and buttons; a caption 200 px wide gives 200*5/4+120 = 370 px.
    const int bredde = QFontMetrics(fed).horizontalAdvance(box.windowTitle()) * 5 / 4 + 120;
    // The spacer sits in a new last row spanning every column and has zero height, so it only sets
    // a minimum width; a box whose layout is not a grid keeps its size.
    if (auto* grid = qobject_cast<QGridLayout*>(box.layout()))
        grid->addItem(new QSpacerItem(bredde, 0, QSizePolicy::Minimum, QSizePolicy::Minimum), grid->rowCount(), 0, 1,
                      grid->columnCount());
}

void CQtMessageSink::Show(MessageIcon icon, const std::string& caption, const std::string& text)
{
    QMessageBox box(TilIkon(icon), Titel(caption), QString::fromStdString(text), QMessageBox::Ok, Ejer());
    GivTitelPlads(box);
    box.exec();
}

Answer CQtMessageSink::Ask(MessageIcon icon, const std::string& caption, const std::string& text, Buttons buttons)
{
    QMessageBox::StandardButtons knapper;
    // Ok is the default for the Ok and OkCancel sets; the Yes sets override it with Yes below.
    QMessageBox::StandardButton standard = QMessageBox::Ok;
    switch (buttons) {
    case Buttons::Ok:
        knapper = QMessageBox::Ok;
        break;
    case Buttons::OkCancel:
        knapper = QMessageBox::Ok | QMessageBox::Cancel;
        break;
    case Buttons::YesNo:
        knapper = QMessageBox::Yes | QMessageBox::No;
        standard = QMessageBox::Yes;
        break;
    case Buttons::YesNoCancel:
        knapper = QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
        standard = QMessageBox::Yes;
        break;
    }
    QMessageBox box(TilIkon(icon), Titel(caption), QString::fromStdString(text), knapper, Ejer());
    box.setDefaultButton(standard);
    GivTitelPlads(box);
    // Any result other than Ok, Yes or No, Cancel included, is reported as Cancel.
    switch (box.exec()) {
    case QMessageBox::Ok:
        return Answer::Ok;
    case QMessageBox::Yes:
        return Answer::Yes;
    case QMessageBox::No:
        return Answer::No;
    default:
        return Answer::Cancel;
    }
}
