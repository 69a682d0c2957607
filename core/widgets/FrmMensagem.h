#pragma once
// The program's message dialog: icon, text, message number, up to three
// option buttons, a confirmation box or a link to the folder of a file just
// written, and the help, copy and e-mail-to-support tools. ExibeMensagem
// shows it through the form presenter; it answers only through its buttons,
// its timer or its link.
#include "core/system/Mensagem.h"

#include <QDialog>
#include <QElapsedTimer>

#include <functional>

class QCheckBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTimer;
class QToolButton;
class QWidget;

// What the e-mail-to-support tool hands to the sender: the message number,
// the lines of the message and the remark the user typed.
struct TMensagemSuporte {
    int numero = 0;
    QStringList linhas;
    QString observacao;
};
// Captures the screen, packs it and mails it with the message to support;
// answers true when the e-mail went out. The e-mail module installs it; while
// none is installed the tool's button is disabled.
using TEnvioMensagemSuporte = std::function<bool(const TMensagemSuporte&)>;
void DefineEnvioMensagemSuporte(TEnvioMensagemSuporte p_Envio);

// The help site used when the workstation file gives no address
// ([PARÂMETROS] AJUDA empty): an installation setting, empty until set.
void DefineSiteAjudaPadrao(const QString& p_Endereco);
QString SiteAjudaPadrao();

class TFrmMensagem : public QDialog {
    Q_OBJECT
public:
    explicit TFrmMensagem(QWidget* p_Pai = nullptr);

    // Icon, buttons, texts, link and timer for one message.
    void Prepara(const TPedidoMensagem& p_Pedido);
    // -1 until a button, the timer or the link answers.
    int Resposta() const { return m_Resposta; }

    static constexpr int LARGURA = 504;
    static constexpr int ALTURA = 156;
    static constexpr int ALTURA_MAXIMA = 700;
    static constexpr int ALTURA_LINHA = 16;
    static constexpr int ALTURA_CONFIRMACAO = 22;

    QWidget* PnlBotoes;
    QLabel* Label1;
    QLabel* LblNumeroMensagem;
    QToolButton* SpdBtnAjuda;
    QToolButton* SpdBtnCopiarMensagem;
    QToolButton* SpdBtnEnviarEmail;
    QPushButton* BtnOpcao1;
    QPushButton* BtnOpcao2;
    QPushButton* BtnOpcao3;
    QWidget* Panel1;
    QLabel* ImgMensagem;
    QPlainTextEdit* MmMensagem;
    QWidget* PnlMensagemChkBx;
    QCheckBox* ChkBxConfirmacao;
    QLabel* LblAbrirLocalArquivo;
    QTimer* TmrTempoEspera;

public slots:
    void reject() override;

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private slots:
    void BtnOkCancelar_OkClick();
    void ChkBxConfirmacaoClick();
    void LblAbrirLocalArquivoClick();
    void SpdBtnAjudaClick();
    void SpdBtnCopiarMensagemClick();
    void SpdBtnEnviarEmailClick();

private:
    void FormShow();
    void Responde(int p_Resposta);
    void DefineBotao(QPushButton* p_Botao, const QString& p_Legenda, int p_Resposta, bool p_Padrao);
    int LinhasMemo() const;
    void HabilitaConfirmaveis(bool p_Habilita);

    int m_Resposta = -1;
    int m_Numero = 0;
    QString m_CaminhoArquivo;
    bool m_Mostrado = false;
    // Since when the box is on screen: a click that comes before the
    // double-click interval has passed was meant for the box this one
    // replaced where it stood, and its buttons ignore it.
    QElapsedTimer m_Aparecimento;
};

// The presenter that shows TFrmMensagem modally (and a QMessageBox for the
// plain system box). It is the standard presenter of processes with a
// widgets application.
IApresentadorMensagem* ApresentadorFormularioMensagem();
