#pragma once

#include "settings/CDatabaseValg.h"

#include <QDialog>

#include <string>

class IMessageSink;
class QComboBox;
class QLineEdit;
class QRadioButton;
class QSpinBox;
class QWidget;

// "Opsætning → Database...": the local file or a PostgreSQL server. OK writes
// the choice to database.conf; the program opens it at its next start. No
// password is asked for here, nor kept anywhere.
class CDatabaseDlg : public QDialog {
    Q_OBJECT
public:
    // sti: where the choice is kept; filSti: the local file, and aaben: the
    // database this run works in, for the user to see.
    CDatabaseDlg(const std::string& sti, const QString& filSti, const QString& aaben, IMessageSink& sink,
                 QWidget* parent = nullptr);

    // The choice as the fields hold it.
    CDatabaseValg Valg() const;

    void accept() override;

private:
    void OpdaterFelter();

    std::string m_sti;
    IMessageSink& m_sink;
    CDatabaseValg m_gemt;
    QRadioButton* m_fil = nullptr;
    QRadioButton* m_server = nullptr;
    QWidget* m_serverFelter = nullptr;
    QLineEdit* m_vaert = nullptr;
    QSpinBox* m_port = nullptr;
    QLineEdit* m_database = nullptr;
    QLineEdit* m_bruger = nullptr;
    QComboBox* m_ssl = nullptr;
};
