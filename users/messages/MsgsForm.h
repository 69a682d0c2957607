/*
 * Declares three dialogs, with TMsgsForm as the hub that owns the datasets and opens the other two
 * above itself. CarregaDados has to succeed before a box is shown or a message composed. The
 * compose window borrows the user dataset during construction and keeps only the ids.
 */
#pragma once
// The message box ("Entrada", "Enviados", "Excluidos"), the compose window
// and the received-message window.
#include "core/data/DataSetMemoria.h"

#include <QDialog>
#include <QList>
#include <QPointer>
#include <QTimer>

#include <memory>

class TUCApplicationMessage;
class TUserControl;
class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTreeWidget;
class QTreeWidgetItem;
class QAction;
class QLabel;

// Pairs a message id with its body, which the tree does not hold.
struct TPointMsg {
    int IdMsg = 0;
    QString Msg;
};

class TMsgsForm : public QDialog {
    Q_OBJECT
public:
    explicit TMsgsForm(TUCApplicationMessage& p_Componente);
    ~TMsgsForm() override;

    // Opens the inbox and the other users; EUCFalhaBanco when a read failed.
    void CarregaDados();
    // Switches to "Entrada", "Enviados" or "Excluidos" and rebuilds the list.
    void MostraCaixa(const QString& p_Caixa);
    QString Caixa() const { return FCaixa; }
    // The form keeps ownership. The pointer is null before CarregaDados and becomes invalid when
    // MostraCaixa loads another box.
    TDataSetMemoria* DSMsgs() const { return m_DSMsgs.get(); }
    TDataSetMemoria* DSUsuarios() const { return m_DSUsuarios.get(); }
    int IdMsgAnterior() const { return FIDMsgAnterior; }
    QTimer& Timer() { return m_Timer; }

    void Seleciona();
    void Excluir();
    void Responder();
    void Encaminhar();
    void NovaMensagem();
    void AbreMensagem(QTreeWidgetItem* p_Item);
    void MarcaLidaPendente();
    void MarcaNaoLida();
    void OrdenaPor(int p_Coluna);

private:
    QString SqlCaixa(const QString& p_Caixa) const;
    void PreencheLista();
    void DefineLida(QTreeWidgetItem* p_Item, bool p_Lida);
    void MarcaLidaItem(QTreeWidgetItem* p_Item);
    TUserControl& UC() const;

    // Must outlive every use by the form; the constructor ties the form's end to the component's.
    TUCApplicationMessage& m_Componente;
    std::unique_ptr<TDataSetMemoria> m_DSMsgs, m_DSUsuarios;
    // Changes only together with m_DSMsgs, after a successful read.
    QString FCaixa = QStringLiteral("Entrada");
    // The last unread inbox message selected, or -1 before there was one.
    int FIDMsgAnterior = -1;
    QList<TPointMsg> FListaTPointMsg;
    // The last sorted column, or -1 while no header has been clicked.
    int FColuna = -1;
    bool FAsc = true;
    QTimer m_Timer;
    QTreeWidget* m_Lista;
    QPlainTextEdit* m_Memo;
    QPushButton *m_BtNova, *m_BtResponder, *m_BtEncaminhar, *m_BtExcluir, *m_BtFechar;
    QPushButton *m_BtEntrada, *m_BtEnviados, *m_BtExcluidos;
    QAction *m_AcLida, *m_AcNaoLida;
};

// Sends a message to one user or to all users in its list. The widgets are public so that a reply
// can be filled in before exec().
class TEnvMsgForm : public QDialog {
    Q_OBJECT
public:
    TEnvMsgForm(TUCApplicationMessage& p_Componente, TDataSetMemoria& p_Usuarios, QWidget* p_Pai = nullptr);
    int g_vi_Remetente = 0;
    // Presets the recipient; locked when the sender is in the list.
    void DefineRemetente(int p_IdUser);
    void Enviar();
    QRadioButton* RbUsuario;
    QRadioButton* RbTodos;
    QComboBox* CbUsuarios;
    QLineEdit* EdtAssunto;
    QPlainTextEdit* MemoMensagem;

private:
    TUCApplicationMessage& m_Componente;
    // User ids in the same order as the entries of CbUsuarios.
    QList<int> m_Ids;
};

class TMsgRecForm : public QDialog {
    Q_OBJECT
public:
    TMsgRecForm(TUCApplicationMessage& p_Componente, const QString& p_De, const QString& p_Assunto,
                const QString& p_Data, const QString& p_Texto, QWidget* p_Pai = nullptr);
};
