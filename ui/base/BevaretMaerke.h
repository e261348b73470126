#pragma once

class QString;
class QWidget;

// The mark of a field that keeps what the user typed over a change made
// elsewhere: a tinted background and a tooltip saying who made the change.
// Taking the mark away gives the field its own tooltip back.
void MarkerBevaret(QWidget* felt, const QString& tekst);
void FjernBevaret(QWidget* felt);
bool ErBevaret(const QWidget* felt);
