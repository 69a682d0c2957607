#pragma once
// The service-desk window of a terminal: the clerk calls the next queue
// ticket of a kind, takes it into service, posts the charges of the acts
// performed for it, and finishes it, hands it back to the queue or marks the
// client as absent. Three pages, switched by code only: the queue buttons,
// the charges of a ticket and the waiting list.
#include "core/base/Moeda.h"

#include <QDialog>
#include <QSet>

#include <memory>

class QButtonGroup;
class QGroupBox;
class QLabel;
class QListWidget;
class QMenu;
class QPushButton;
class QScrollArea;
class QStackedWidget;
class QTableView;
class QWidget;
class TAtend_LancamentoCTR;
class TAtend_Atos_AuxCTR;
class TAtend_SenhaCTR;
class TAtos_TJCTR;
class TDataSetMemoria;
class TFrmProtocoloEntrega;
class TInfoCaixa;
class TPnlPesquisa;
class TQZ_CheckBox;
class TQZ_MaskEdit;
class TQZ_ValidadorNum;

class TFrmAtendimento : public QDialog {
    Q_OBJECT
public:
    explicit TFrmAtendimento(QWidget* p_Pai = nullptr);
    ~TFrmAtendimento() override;
    static void Registra();

    // Pages.
    QStackedWidget* PgCtrlAtendimento = nullptr;
    QWidget* TbShtBotoes = nullptr;
    QWidget* TbShtAtendimento = nullptr;
    QWidget* TbShtFilaEspera = nullptr;

    // The queue buttons page.
    QPushButton* BtBtnAtualizaFila = nullptr;
    QPushButton* BtnFilaAtendimento = nullptr;
    QScrollArea* ScrlBxFundoTelaBotoes = nullptr;
    QWidget* PnlBotoesAtendimento = nullptr;
    QLabel* LblSenha = nullptr;
    QPushButton* BtBtnAtender = nullptr;
    QPushButton* BtnLancamentos = nullptr;
    QPushButton* BitBtnFinalizar = nullptr;
    QPushButton* BtnSair = nullptr;

    // The charges page: the ticket strip.
    TQZ_MaskEdit* MaskEditSenha = nullptr;
    QPushButton* BitBtnValidarSenha = nullptr;
    QGroupBox* RdGrpTipo = nullptr;
    QButtonGroup* m_Tipos = nullptr;
    QPushButton* BtnLiberarSenha = nullptr;
    QPushButton* BtnNaoCompareceu = nullptr;
    QPushButton* BtBtnChamarSenha = nullptr;
    QPushButton* BtBtnSair = nullptr;

    // The charges page: the charging area.
    QWidget* ScrlBxFundoTelaAtend = nullptr;
    TPnlPesquisa* PnlPesquisaAtoTJ = nullptr;
    TPnlPesquisa* PnlPesquisaAtoAuxiliar = nullptr;
    TQZ_ValidadorNum* QZ_ValidadorNum_Quantidade = nullptr;
    TQZ_ValidadorNum* QZ_ValidadorNum_ValorEmol = nullptr;
    TQZ_ValidadorNum* QZ_ValidadorNum_ValorSelo = nullptr;
    TQZ_ValidadorNum* QZ_ValidadorNum_FUNJECC10 = nullptr;
    TQZ_ValidadorNum* QZ_ValidadorNum_FUNDEPGE4 = nullptr;
    TQZ_ValidadorNum* QZ_ValidadorNum_FUNADEP6 = nullptr;
    TQZ_ValidadorNum* QZ_ValidadorNum_FEADMP10 = nullptr;
    TQZ_ValidadorNum* QZ_ValidadorNum_ISS = nullptr;
    TQZ_ValidadorNum* QZ_ValidadorNum_SubTotal = nullptr;
    TQZ_CheckBox* ChckBxGratuito = nullptr;
    QPushButton* BitBtnIncluir = nullptr;
    QTableView* cxGrdConsulta = nullptr;
    QMenu* PpMmGratuitoPago = nullptr;
    QAction* MnTornarAtoGratuito = nullptr;
    QAction* MnTornarAtoPago = nullptr;
    QWidget* PnlTotalLancamento = nullptr;
    QPushButton* BitBtnGravar = nullptr;
    QPushButton* BitBtnExcluir = nullptr;
    QPushButton* BtnEditarProtocolo = nullptr;
    TQZ_ValidadorNum* QZ_ValidadorNum_TotalGeral = nullptr;

    // The waiting list page.
    QListWidget* LstBxFilaAtendimento = nullptr;
    QPushButton* BtnVoltarPaginaInicial = nullptr;

    // Form state.
    int gv_CodSenha = 0;
    bool gv_ExecutouIncluir_ExcluirAto = false;
    bool gv_EntregaProtocolo = false;
    bool gv_ValorAtoReadOnly = false;
    QString gv_Consulta_ServerClassName;
    QString gv_Consulta_ServerMethodName;
    QString gv_Consulta_ProviderName;

    TDataSetMemoria& CDSLancamentos() { return *m_CDSLancamentos; }
    TFrmProtocoloEntrega& FrmProtocoloEntrega() { return *m_Protocolo; }

    // Ticket side.
    void FormActivate();
    void BtBtnAtualizaFilaClick();
    void BtnFilaAtendimentoClick();
    void BtnVoltarPaginaInicialClick();
    void BtBtnAtenderClick();
    void BtnLancamentosClick();
    void BitBtnFinalizarClick();
    void BtBtnChamarSenhaClick();
    void BitBtnValidarSenhaClick();
    void BtnLiberarSenhaClick();
    void BtnNaoCompareceuClick();
    void MaskEditSenhaPropertiesChange();
    void MaskEditSenhaClick();
    void BotaoAtendimentoClick(QPushButton* p_Botao);

    // Charging side.
    void RdGrpTipoClick();
    void RdGrpTipoExit();
    void PnlPesquisaAtoTJExit();
    void PnlPesquisaAtoAuxiliarExit();
    void ChckBxGratuitoClick();
    void QZ_ValidadorNum_QuantidadePropertiesChange();
    void BitBtnIncluirClick();
    void BitBtnExcluirClick();
    void BtnEditarProtocoloClick();
    // Which of the two switch items the menu of the current line offers.
    void PpMmGratuitoPagoPopup();
    void MnTornarAtoGratuitoClick();
    void MnTornarAtoPagoClick();
    void BitBtnGravarClick();

    // The queue buttons now on the page, in their order.
    QList<QPushButton*> BotoesAtendimento() const;

protected:
    void showEvent(QShowEvent* e) override;
    // Every way out (close, Esc) asks before unsaved charges are dropped.
    void reject() override;
    void keyPressEvent(QKeyEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void CriaPaginaBotoes();
    void CriaPaginaAtendimento();
    void CriaAreaLancamento(QWidget* p_Pai);
    void CriaPaginaFila();
    void FormCreate();
    bool FormCloseQuery();

    bool ModoManual() const;
    bool ModoAutomatico() const;
    void ZeraContadores(bool p_Ambos);
    void DefineSenhaEmAtendimento(const QString& p_Texto);

    void MontaBotoesAtendimento();
    void RemoveBotoesAtendimento();
    void CriaBotaoAtendimento(const QString& p_Caption, int p_Posicao, int p_QtdePreferencial);
    bool VerificaSenhaChamada(bool p_Perguntar, const QString& p_Sigla);
    bool SenhasSemLancamento(bool p_Perguntar);
    void ChamaProximaSenha(const QString& p_Sigla);
    void PreparaNovaSenha();
    // Back to the queue, or marked as a client who did not come.
    void LiberaSenha(bool p_NaoCompareceu);
    // The key of the last ticket called at this terminal, taken into service.
    int SenhaDaUltimaChamada();
    int QuantidadeLancamentosGravados(int p_CodSenha) const;
    void HabilitaLancamento(bool p_Habilita);

    void LimpaCampos(bool p_Atos, bool p_Valores, bool p_TotalGeral);
    void CarregaLancamentos();
    void ConfiguraConsultaLancamentos();
    void FechaLancamentos();
    void AtualizaTotalGeral();
    bool PodeIncluirLancamento();
    bool PodeGravarLancamentos();
    bool AtoTJEscolhido() const;
    // Clears the values and lets the panel look its code up: true when it
    // names one act.
    bool ValidaAtoEscolhido(TPnlPesquisa& p_Painel);
    void DefineValorSomenteLeitura(bool p_SomenteLeitura);
    // The line now selected in the grid, made current in the dataset; false
    // when the grid has none.
    bool LinhaAtual();
    // The security level that adding (or removing) the court act asks, or 0.
    static int NivelInclusao(int p_CodigoAto);
    static int NivelExclusao(int p_CodigoAto);
    bool LocalizaProtocolo(int p_CodAtendLanc);
    void MontaScriptGravacao();

    std::unique_ptr<TDataSetMemoria> m_CDSLancamentos;
    std::unique_ptr<TAtend_SenhaCTR> gvo_Atend_Senha;
    std::unique_ptr<TAtos_TJCTR> gvo_Atos_TJ;
    std::unique_ptr<TAtend_Atos_AuxCTR> gvo_AtosAuxiliares;
    std::unique_ptr<TAtend_LancamentoCTR> gvo_Atend_Lancamento;
    TInfoCaixa* gvo_InfoCaixa = nullptr;
    TFrmProtocoloEntrega* m_Protocolo = nullptr;
    QList<QPushButton*> m_Botoes;
    // What this visit changed, read by the save: lines added, saved lines
    // removed, protocols added and protocols changed.
    QSet<int> m_LancamentosIncluidos;
    QSet<int> m_LancamentosExcluidos;
    QSet<int> m_ProtocolosIncluidos;
    QSet<int> m_ProtocolosAlterados;
    bool m_Ativado = false;
    bool m_CalculandoValores = false;
};
