/*
 * Marks a field with two dynamic properties on the widget itself. The first mark saves the field's
 * own tooltip and tints the background. Unmarking puts that tooltip back and empties the style
 * sheet.
 */
#include "BevaretMaerke.h"

#include <QString>
#include <QVariant>
#include <QWidget>

namespace {
constexpr const char* kBevaret = "kvedraBevaret";
constexpr const char* kEgetTip = "kvedraEgetTip";
} // namespace

void MarkerBevaret(QWidget* felt, const QString& tekst)
{
    // Only the first mark saves the tooltip, so a second mark never stores the earlier mark's text
    // as the field's own.
    if (!ErBevaret(felt)) {
        felt->setProperty(kEgetTip, felt->toolTip());
        felt->setProperty(kBevaret, true);
        felt->setStyleSheet(QStringLiteral("background-color: #fff1b8;"));
    }
    felt->setToolTip(tekst);
}

void FjernBevaret(QWidget* felt)
{
    if (!ErBevaret(felt))
        return;
    felt->setToolTip(felt->property(kEgetTip).toString());
    felt->setProperty(kBevaret, QVariant());
    felt->setProperty(kEgetTip, QVariant());
    felt->setStyleSheet(QString());
}

bool ErBevaret(const QWidget* felt)
{
    return felt->property(kBevaret).toBool();
}
