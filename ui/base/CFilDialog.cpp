#include "CFilDialog.h"

#include <QFileSystemModel>
#include <QHeaderView>
#include <QIdentityProxyModel>
#include <QTreeView>

namespace {
// The file system model writes times in the system's locale, which is not
// always Danish; the column of the time of change is written here instead.
class DanskeTiderModel : public QIdentityProxyModel {
public:
    using QIdentityProxyModel::QIdentityProxyModel;
    QVariant data(const QModelIndex& i, int role) const override
    {
        if (role == Qt::DisplayRole && i.column() == 3)
            if (auto* filer = qobject_cast<QFileSystemModel*>(sourceModel()))
                return CFilDialog::Tidspunkt(filer->lastModified(mapToSource(i)));
        return QIdentityProxyModel::data(i, role);
    }
};
} // namespace

CFilDialog::CFilDialog(QWidget* parent, const QString& titel, const QString& start, const QString& filter)
    : QFileDialog(parent, titel, start, filter)
{
    setOption(QFileDialog::DontUseNativeDialog);
    setViewMode(QFileDialog::Detail);
    setProxyModel(new DanskeTiderModel(this));
    resize(860, 480);
}

QString CFilDialog::Tidspunkt(const QDateTime& tid)
{
    return tid.isValid() ? tid.toString(QStringLiteral("dd-MM-yyyy HH:mm")) : QString();
}

void CFilDialog::showEvent(QShowEvent* e)
{
    QFileDialog::showEvent(e);
    if (auto* liste = findChild<QTreeView*>(QStringLiteral("treeView"))) {
        // Size, type and time as wide as their texts; the name takes the rest.
        QHeaderView* h = liste->header();
        h->setStretchLastSection(false);
        h->setSectionResizeMode(0, QHeaderView::Stretch);
        for (int kol = 1; kol < h->count(); ++kol)
            h->setSectionResizeMode(kol, QHeaderView::ResizeToContents);
    }
}
