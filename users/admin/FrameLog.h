#pragma once
// The log frame of the user-control switchboard: the log rows of a period,
// from a least level up, of one user or of all, and their deletion.
#include <QWidget>

class QComboBox;
class QDateTimeEdit;
class QPushButton;
class QTableWidget;
class TUserControl;

class TUCFrame_Log : public QWidget {
    Q_OBJECT
public:
    TUCFrame_Log(TUserControl& p_UC, QWidget* p_Parent = nullptr);

    QComboBox* ComboUsuario;
    QDateTimeEdit* Data1;
    QDateTimeEdit* Data2;
    QComboBox* ComboNivel;
    QPushButton* BtFiltro;
    QPushButton* BtExclui;
    QPushButton* BtFecha;
    QTableWidget* DbGridLog;

    // "Aplicar filtro": the rows of the chosen period, level and user, newest first.
    void BtFiltroClick();
    // "Excluir Log": after the clerk's Yes, the same rows go and a log line says so.
    void BtExcluiClick();

private:
    void CarregaUsuarios();
    // The period, least level and user chosen, on the log columns of p_Tabela ("L." or none).
    QString Condicao(const QString& p_Tabela = QString()) const;
    TUserControl& m_UC;
};
