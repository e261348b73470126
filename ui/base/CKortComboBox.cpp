/*
 * A combo box for long entries. The constructor lets the popup view end long entries in "..." and
 * keeps the tooltip equal to the current text. showPopup narrows a popup that is wider than
 * MaksBredde and lines it up with the field's left edge. paintEvent draws the frame first, then
 * the label with the current text shortened to fit the edit field.
 */
#include "CKortComboBox.h"

#include <QAbstractItemView>
#include <QStyleOptionComboBox>
#include <QStylePainter>

CKortComboBox::CKortComboBox(QWidget* parent) : QComboBox(parent)
{
    setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    view()->setTextElideMode(Qt::ElideRight);
    connect(this, &QComboBox::currentIndexChanged, this, [this] { setToolTip(currentText()); });
}

// With a 200 px wide field and an average character width of 7 px, this gives qMax(200, 560) = 560
// px.
int CKortComboBox::MaksBredde() const
{
    // Somewhat wider than the field, as long as 80 average characters.
    return qMax(width(), fontMetrics().averageCharWidth() * 80);
}

void CKortComboBox::showPopup()
{
    QComboBox::showPopup();
    QWidget* liste = view()->window();
    // The view's window is checked against the combo's own window so that only a separate popup
    // window is resized and moved, never the window the field sits in.
    if (liste != window() && liste->width() > MaksBredde()) {
        liste->resize(MaksBredde(), liste->height());
        // The list opens under the field's left edge.
        liste->move(mapToGlobal(QPoint(0, 0)).x(), liste->y());
    }
}

void CKortComboBox::paintEvent(QPaintEvent*)
{
    QStylePainter p(this);
    p.setPen(palette().color(QPalette::Text));
    QStyleOptionComboBox opt;
    initStyleOption(&opt);
    p.drawComplexControl(QStyle::CC_ComboBox, opt);
    const QRect felt = style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, this);
    // The text is cut to the edit field's width less 4 pixels. This is done after the frame is
    // drawn, so only the label uses the shortened text.
    opt.currentText = fontMetrics().elidedText(opt.currentText, Qt::ElideRight, felt.width() - 4);
    p.drawControl(QStyle::CE_ComboBoxLabel, opt);
}
