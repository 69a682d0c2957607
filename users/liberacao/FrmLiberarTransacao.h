#pragma once
// The release window. In request mode it records the request, shows its
// items and waits: a supervisor types login and password here, or releases
// the request by its number on another workstation, which this window sees
// by polling the database. In query mode a supervisor types the number of a
// request made elsewhere.
#include <QDialog>
#include <QList>
#include <QStringList>

#include <memory>

class QComboBox;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QStackedWidget;
class QTimer;
class QWidget;
class TLiberatransacaoCTR;

class TFrmLiberarTransacao : public QDialog {
    Q_OBJECT
public:
    explicit TFrmLiberarTransacao(QWidget* p_Parent = nullptr);
    ~TFrmLiberarTransacao() override;

    // Whether a release window is open on this workstation.
    static bool JanelaAberta();
    // The polling period (5 seconds; tests shorten it).
    static inline int IntervaloVerificacaoMs = 5000;

    static constexpr int RESULTADO_LIBERADA = 1;
    static constexpr int RESULTADO_SAIR = 2;
    static constexpr int RESULTADO_SAIR_NUMERO = 8;

    enum class TOperacao { opNenhuma, opSolicitandoLiberacao, opLiberandoTransacao };

    // Given by the caller before the window is shown.
    QString Justifica;          // the level's JUSTIFICA
    QString TiposSupervisor;    // the level's SUPERVISOR
    QStringList LinhasSolicitacao;

    QStackedWidget* PCTransacao;
    QWidget* TbShtSolicita;
    QWidget* TbShtInformar;
    QLineEdit* LblEdtNumeroTransacaoLiberar;
    QPushButton* BtnVerificaNumTransacao;
    QPushButton* BtnSair;
    QLineEdit* EdtTransacaoNumero;
    QComboBox* CmbBxSupervisor;
    QLineEdit* EdtUsuario;
    QLineEdit* EdtTerminal;
    QPlainTextEdit* MmTexto;
    QListWidget* ChkLBItens;
    QLineEdit* EdtJustificativa;
    QLineEdit* EdtNivelSeguranca;
    QLineEdit* EdtSupervisor;
    QLineEdit* EdtSenha;
    QPushButton* BtBtnLiberarTransacao;
    QPushButton* BtBtnSair;
    QTimer* TimerVerifica;

    TOperacao gv_Operacao = TOperacao::opNenhuma;
    bool gv_PodeFecharForm = false;

    // "Liberar".
    void LiberarClick();
    // "Verificar": the request of the typed number.
    void VerificaClick();
    // One polling step.
    void TimerVerificaTimer();

public:
    void reject() override;

protected:
    void showEvent(QShowEvent* p_Evento) override;
    void closeEvent(QCloseEvent* p_Evento) override;
    bool eventFilter(QObject* p_Objeto, QEvent* p_Evento) override;

private:
    bool GeraSolicitacaoLiberacao();
    void CarregaTransacao(int p_Numero);
    void MontaItensLiberacao(const QStringList& p_Linhas);
    bool TransacaoJaLiberada();
    bool ConfereItensMarcados() const;
    void AjustaTamanhoJanela();
    void SairClick(int p_Resultado);
    void HabilitaLiberar();
    void Fecha(int p_Resultado);

    std::unique_ptr<TLiberatransacaoCTR> gvo_Transacao_A_Liberar;
    QList<int> gv_Headers;
    bool gv_PrimeiroShow = true;
};
