/*
 * Completes the shared letter form for sent letters: it adds the letter model, the shipping data
 * and the actions that change the status, generate the letter and print envelopes.
 * Controller_Para_Tela puts a fresh or loaded TOficio_EnvCTR in gvo_Objeto and shows it;
 * Tela_Para_Controller copies the edits back into that same object. The actions work instead on
 * the current grid row, through ChaveGrid and ValorGrid, and stop with a message when there is
 * none. FormCreate must run before anything calls Oficio, because it creates the first business
 * object.
 */
#include "documents/oficios/FrmOficio_Env.h"

#include "acts/certidao/FrmSelExtraiCertidao.h"
#include "core/base/Texto.h"
#include "core/state/InfoConexao.h"
#include "core/state/UsuarioLogado.h"
#include "core/system/Mensagem.h"
#include "core/widgets/JanelaModal.h"
#include "core/widgets/RegistroFormularios.h"
#include "documents/oficios/FrmSituacaoOficio.h"
#include "documents/oficios/Oficio_EnvCTR.h"
#include "documents/oficios/Oficio_RelCTR.h"
#include "shell/controls/QZ_CheckBox.h"
#include "shell/controls/QZ_ComboSelecao.h"
#include "shell/controls/QZ_DateEdit.h"
#include "shell/controls/QZ_TextEdit.h"
#include "shell/forms/CatalogoConsultas.h"
#include "shell/forms/ModeloGrid.h"
#include "shell/forms/MontaColunasGrid.h"
#include "shell/forms/PnlPesquisa.h"
#include "users/control/UserControl.h"
#include "users/rights/UCControls.h"

#include <QAction>
#include <QFile>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QTableView>
#include <QToolButton>

#include <memory>

TFrmOficio_Env::TFrmOficio_Env(QWidget* p_Pai)
    : TFrmOficio(true, p_Pai)
{
    setObjectName(QStringLiteral("FrmOficio_Env"));
    setWindowTitle(QStringLiteral("Ofícios Enviados"));
    LblTitulo->setText(QStringLiteral("OFÍCIOS ENVIADOS"));
    QWidget* fundo = ScrlBxFundoTela->widget();

    // The number is worked out in Controller_Para_Tela for display, and Tela_Para_Controller
    // doesn't read it back.
    QZ_TextEdit_NumOficio->setEnabled(false);
    PnlPesquisaRemDest->DefineCaption(QStringLiteral(" Destinatário  *"));
    BtnConsultar->setText(QStringLiteral("   Consultar Ofícios"));
    PnlPesquisa_ModeloOficio = new TPnlPesquisa(fundo);
    PnlPesquisa_ModeloOficio->setObjectName(QStringLiteral("PnlPesquisa_ModeloOficio"));
    PnlPesquisa_ModeloOficio->DefineCaption(QStringLiteral(" Modelo Ofício *"));
    // Row 3 here and row 6 below are the gaps TFrmOficio leaves in its grid; another row number
    // could land on a shared control.
    GradeDados->addWidget(PnlPesquisa_ModeloOficio, 3, 0, 1, 5);

    GrpBxEnvio = new QGroupBox(QStringLiteral("Informações sobre o Envio "), fundo);
    GrpBxEnvio->setObjectName(QStringLiteral("GrpBxEnvio"));
    QZ_DateEdit_Data_Envio = new TQZ_DateEdit(GrpBxEnvio);
    QZ_DateEdit_Data_Envio->setObjectName(QStringLiteral("QZ_DateEdit_Data_Envio"));
    QZ_DateEdit_Data_Envio->QZ_Label()->setText(QStringLiteral(" Data do Envio"));
    QZ_TextEdit_Num_AR = new TQZ_TextEdit(GrpBxEnvio);
    QZ_TextEdit_Num_AR->setObjectName(QStringLiteral("QZ_TextEdit_Num_AR"));
    QZ_TextEdit_Num_AR->setMaxLength(20);
    QZ_TextEdit_Num_AR->DefineCharCase(ecUpperCase);
    QZ_TextEdit_Num_AR->QZ_Label()->setText(QStringLiteral(" Nº do A.R."));
    auto* envio = new QGridLayout(GrpBxEnvio);
    envio->setColumnMinimumWidth(0, 90);
    envio->addWidget(QZ_DateEdit_Data_Envio, 0, 1);
    envio->setColumnMinimumWidth(2, 90);
    envio->addWidget(QZ_TextEdit_Num_AR, 0, 3);
    envio->setColumnStretch(4, 1);
    GradeDados->addWidget(GrpBxEnvio, 6, 0, 1, 5);

    // Makes an action owned by the form and ties it to a member function. p_Slot is captured by
    // value because the parameter is long gone when the action is triggered.
    auto acao = [this](const char* p_Nome, const QString& p_Texto, void (TFrmOficio_Env::*p_Slot)()) {
        auto* a = new QAction(p_Texto, this);
        a->setObjectName(QString::fromLatin1(p_Nome));
        connect(a, &QAction::triggered, this, [this, p_Slot] { (this->*p_Slot)(); });
        return a;
    };
    ActnAlterarStatus = acao("ActnAlterarStatus", QStringLiteral("Alterar Status do Ofício"),
                             &TFrmOficio_Env::ActnAlterarStatusExecute);
    ActnGerarOficio = acao("ActnGerarOficio", QStringLiteral("Gerar/Abrir Ofício do Cartório"),
                           &TFrmOficio_Env::ActnGerarOficioExecute);
    ActnExcluirOficioGerado = acao("ActnExcluirOficioGerado", QStringLiteral("Excluir Oficio gerado (arquivo do Word)"),
                                   &TFrmOficio_Env::ActnExcluirOficioGeradoExecute);
    ActnImprimirEnvelopeCartorio = acao("ActnImprimirEnvelopeCartorio", QStringLiteral("Imprimir Envelope Cartório"),
                                        &TFrmOficio_Env::ActnImprimirEnvelopeCartorioExecute);
    ActnImprimirEnvelopeAR = acao("ActnImprimirEnvelopeAR", QStringLiteral("Imprimir Envelope A.R."),
                                  &TFrmOficio_Env::ActnImprimirEnvelopeARExecute);

    BtnGerarOficio = new QToolButton(BotoesConsulta);
    BtnGerarOficio->setObjectName(QStringLiteral("BtnGerarOficio"));
    // The default action gives the button its text and its click. MenuButtonPopup adds a separate
    // arrow for the menu, so deleting the generated file takes a deliberate second step.
    BtnGerarOficio->setDefaultAction(ActnGerarOficio);
    BtnGerarOficio->setPopupMode(QToolButton::MenuButtonPopup);
    PMnGerarOficio = new QMenu(BtnGerarOficio);
    PMnGerarOficio->setObjectName(QStringLiteral("PMnGerarOficio"));
    PMnGerarOficio->addAction(ActnExcluirOficioGerado);
    BtnGerarOficio->setMenu(PMnGerarOficio);
    BtnImprimirEnvelope = new QToolButton(BotoesConsulta);
    BtnImprimirEnvelope->setObjectName(QStringLiteral("BtnImprimirEnvelope"));
    BtnImprimirEnvelope->setText(QStringLiteral("Imprimir envolope"));
    // This button has no action of its own: pressing it opens the menu straight away.
    BtnImprimirEnvelope->setPopupMode(QToolButton::InstantPopup);
    PMnImprimirEnvelope = new QMenu(BtnImprimirEnvelope);
    PMnImprimirEnvelope->setObjectName(QStringLiteral("PMnImprimirEnvelope"));
    PMnImprimirEnvelope->addAction(ActnImprimirEnvelopeCartorio);
    PMnImprimirEnvelope->addAction(ActnImprimirEnvelopeAR);
    BtnImprimirEnvelope->setMenu(PMnImprimirEnvelope);
    if (auto* botoes = qobject_cast<QHBoxLayout*>(BotoesConsulta->layout())) {
        // Positions 0 and 1 put both buttons ahead of the scan and view buttons, which the base
        // constructor has already added.
        botoes->insertWidget(0, BtnGerarOficio);
        botoes->insertWidget(1, BtnImprimirEnvelope);
    }

    PMnGrid = new QMenu(cxGrdConsulta);
    PMnGrid->setObjectName(QStringLiteral("PMnGrid"));
    // These are the same QAction objects the buttons use, so both ways lead to the same handlers.
    // Deleting the generated file is not offered here.
    PMnGrid->addActions({ActnAlterarStatus, ActnGerarOficio, ActnImprimirEnvelopeCartorio, ActnImprimirEnvelopeAR});
    // Qt emits customContextMenuRequested only under this policy.
    cxGrdConsulta->setContextMenuPolicy(Qt::CustomContextMenu);
    // For a scroll area the position arrives in viewport coordinates. Mapping it from the table
    // itself would shift the menu by the size of the headers.
    connect(cxGrdConsulta, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& p) { PMnGrid->popup(cxGrdConsulta->viewport()->mapToGlobal(p)); });

    UCControls->SetGroupName(QStringLiteral("Ofícios Enviados"));
}

void TFrmOficio_Env::Registra()
{
    RegistraClasseFormulario<TFrmOficio_Env>(QStringLiteral("TFrmOficio_Env"));
}

// The cast is unchecked: gvo_Objeto must be set and must hold a TOficio_EnvCTR.
// Controller_Para_Tela replaces the object, so a reference obtained before that must not be used
// afterwards.
TOficio_EnvCTR& TFrmOficio_Env::Oficio() const { return static_cast<TOficio_EnvCTR&>(*gvo_Objeto); }

int TFrmOficio_Env::ChaveOficio() const { return Oficio().ID_OFICIO_ENV; }

void TFrmOficio_Env::FormCreate(QObject* Sender)
{
    TFrmOficio::FormCreate(Sender);
    // Gives Oficio and ChaveOficio an object to work on before the first letter is shown.
    gvo_Objeto = std::make_unique<TOficio_EnvCTR>();
    ConfiguraConsultaF7(*PnlPesquisa_ModeloOficio, 31);
    PnlPesquisa_ModeloOficio->DefineObrigatorio(TObrigatorio::Sim);
}

void TFrmOficio_Env::AtualizaLblEdtCodigo()
{
    LblEdtCodigo->setText(QString::number(Oficio().ID_OFICIO_ENV));
}

void TFrmOficio_Env::CDSConsultaAfterOpen(TDataSetMemoria& DataSet)
{
    TFrmOficio::CDSConsultaAfterOpen(DataSet);
    // Cancelled letters stay listed, in red.
    if (TModeloGrid* modelo = ModeloGridDe(*cxGrdConsulta))
        modelo->DefineCorLinha([this](int p_Linha) {
            // Looked up again on each call, so the lambda keeps no field pointer that a later
            // opening of the dataset could make stale.
            TCampoMemoria* status = CDSConsulta().ProcuraCampo(QStringLiteral("STATUS"));
            // An invalid QColor asks for no special colour, which is also the answer for rows that
            // aren't cancelled.
            if (!status || !CDSConsulta().Ativo())
                return QColor();
            // The field object speaks for the current record, but the grid paints any row. The
            // column's index is therefore found by comparing addresses, and ValorEm reads row
            // p_Linha without moving the dataset. Only the first letter decides, so "C" and a
            // longer text starting with C both turn red.
            for (int c = 0; c < CDSConsulta().NumeroCampos(); ++c)
                if (&CDSConsulta().Campo(c) == status)
                    return CDSConsulta().ValorEm(p_Linha, c).toString().startsWith(QLatin1Char('C')) ? QColor(Qt::red)
                                                                                                      : QColor();
            return QColor();
        });
}

// An edit loads the letter of the current grid row; any other operation starts a new record.
// Either way the previous business object is replaced before the edits are filled.
void TFrmOficio_Env::Controller_Para_Tela()
{
    if (go_Operacao == opEdicao) {
        gvo_Objeto = TOficio_EnvCTR::CarregaObjeto(QString::number(ChaveGrid()));
        QZ_TextEdit_NumOficio->setText(TOficio_EnvCTR::RetornaNumOficioAno(Oficio().ORDEMANUAL, Oficio().DATA));
    } else {
        gvo_Objeto = TOficio_EnvCTR::NovoRegistro();
        // The number a letter of today gets; the database gives the real one on save.
        QZ_TextEdit_NumOficio->setText(TOficio_EnvCTR::ProximoOficio(TInfoConexao::DataServidor.ParteData(), 0));
    }
    // Taken only now, since a reference from before the assignments above would point to the
    // replaced object.
    const TOficio_EnvCTR& o = Oficio();
    AtualizaLblEdtCodigo();
    QZ_DateEdit_DataOficio->DefineData(o.DATA);
    QZ_TextEdit_Assunto->setText(o.ASSUNTO);
    // A key of 0 or less means nothing was chosen, so the panel gets an empty string instead of a
    // search for record "0".
    PnlPesquisaRemDest->MostraDados(o.ID_OFICIO_RD > 0 ? QString::number(o.ID_OFICIO_RD) : QString());
    PnlPesquisa_ModeloOficio->MostraDados(o.ID_MODELO_OFIC > 0 ? QString::number(o.ID_MODELO_OFIC) : QString());
    QZ_TextEdit_NomeContato->setText(o.NOMECONTATO);
    QZ_TextEdit_CargoContato->setText(o.CARGOCONTATO);
    QZ_DateEdit_Data_Envio->DefineData(o.DATA_ENVIO);
    QZ_TextEdit_Num_AR->setText(o.NUM_AR);
    QZ_TextEdit_Nome->setText(o.NOME);
    // Removes the pair of the letter shown before, so it can't linger if the query below fails.
    MostraReferenciado(0, QString());
    // Both start out as "no pair" and are filled by reference.
    int chave = 0;
    QString numero;
    TOficio_RelCTR::RetornaNumeroOficioRec(o.ID_OFICIO_ENV, chave, numero);
    MostraReferenciado(chave, numero);
    QZ_ComboSelecao_TipoReg->SetTexto(o.TIPOREG, 0);
    QZ_DateEdit_DataOficio->setFocus();
    TFrmCadastro::Controller_Para_Tela();
}

// The way back from Controller_Para_Tela, writing into the object placed there. The paired letter
// isn't part of that object; GeraScriptAuxiliar passes it on separately.
void TFrmOficio_Env::Tela_Para_Controller()
{
    TFrmCadastro::Tela_Para_Controller();
    TOficio_EnvCTR& o = Oficio();
    if (go_Operacao == opInclusao) {
        // Marks a letter that has no key yet.
        o.ID_OFICIO_ENV = -1;
        // A user without a clerk code gives 0, which the required-column check refuses.
        o.CODESCREVENTE = TUsuarioLogado::CodigoDUXOR.trimmed().toInt();
        // A fixed starting value, not taken from the number shown on the screen.
        o.ORDEMANUAL = 1;
    } else {
        // Key and yearly order are read again from the grid, so the current row must still be the
        // one Controller_Para_Tela loaded. CODESCREVENTE isn't assigned here: an edited letter
        // keeps the clerk it was loaded with.
        o.ID_OFICIO_ENV = ChaveGrid();
        o.ORDEMANUAL = ExtraiNumero(ValorGrid("ORDEMANUAL"));
    }
    o.ASSUNTO = QZ_TextEdit_Assunto->text();
    o.NOMECONTATO = QZ_TextEdit_NomeContato->text();
    o.CARGOCONTATO = QZ_TextEdit_CargoContato->text();
    o.ID_OFICIO_RD = ExtraiNumero(PnlPesquisaRemDest->Result_Primary_Key1());
    o.ID_MODELO_OFIC = ExtraiNumero(PnlPesquisa_ModeloOficio->Result_Primary_Key1());
    o.DATA = QZ_DateEdit_DataOficio->Data();
    o.TIPOREG = QZ_ComboSelecao_TipoReg->GetSigla();
    o.NOME = QZ_TextEdit_Nome->text();
    o.DATA_ENVIO = QZ_DateEdit_Data_Envio->Data();
    o.NUM_AR = QZ_TextEdit_Num_AR->text();
}

// Hands the current letter to the status dialog and then mirrors the outcome in the grid.
void TFrmOficio_Env::ActnAlterarStatusExecute()
{
    // The grid's current row is what gets changed, so the action is refused while another page is
    // in front.
    if (PgCntrlCadastro->currentWidget() != TbShtConsulta) {
        ExibeMensagem(0, QStringLiteral("Opção disponível somente na tela de consulta."), MSG_INFORMACAO);
        return;
    }
    if (GridVazio()) {
        ExibeMensagem(0, QStringLiteral("Nenhuma registro selecionado."), MSG_INFORMACAO);
        return;
    }
    TFrmSituacaoOficio situacao(this);
    situacao.gv_CodOficio = ChaveGrid();
    situacao.gv_NumOficio = ValorGrid("NUM_OFICIO_CART");
    situacao.gv_Destinatario = ValorGrid("DESTINATARIO");
    ExibeModal(situacao);
    // STATUS can hold a longer text while the dialog works with its first letter, so just that
    // letter is compared. If it is the same, the row needs no change.
    if (ValorGrid("STATUS").left(1) == situacao.gv_SituacaoRegistro)
        return;
    // The grid's row only, so that it is drawn again in its new status.
    TDataSetMemoria& ds = CDSConsulta();
    // The dataset has to be in edit mode before values are set, and Grava closes the edit. STATUS
    // then holds the dialog's value alone, which the row colouring and the comparison above read
    // equally well by its first letter.
    ds.Edita();
    ds.CampoPorNome(QStringLiteral("STATUS")).DefineValor(situacao.gv_SituacaoRegistro);
    ds.CampoPorNome(QStringLiteral("MOTIVOCANCELADO")).DefineValor(situacao.gv_MotivoCancelado);
    ds.Grava();
}

void TFrmOficio_Env::ActnExcluirOficioGeradoExecute()
{
    // Without this test a key converted from an empty string would be handed to a deletion.
    if (GridVazio()) {
        ExibeMensagem(0, QStringLiteral("Nenhum Ofício selecionado para excluir arquivo já gerado."), MSG_INFORMACAO);
        return;
    }
    TOficio_EnvCTR::ExcluiArqWordOficio(ChaveGrid(), ValorGrid("NUM_OFICIO_CART"), ValorGrid("DESTINATARIO"));
}

// Opens or generates the letter, depending on whether its Word file is already there.
void TFrmOficio_Env::ActnGerarOficioExecute()
{
    if (GridVazio()) {
        ExibeMensagem(0, QStringLiteral("Nenhum Registro selecionado para impressão."), MSG_INFORMACAO);
        return;
    }
    const int chave = ChaveGrid();
    // An existing file is used again without asking for a signer, hence the two empty strings.
    // Once that file has been deleted, the next call goes through the dialog below.
    if (QFile::exists(TOficio_EnvCTR::ArquivoWordOficio(TInfoConexao::PastaSistemaLocal(), chave))) {
        TOficio_EnvCTR::ImprimeOficioCartorio(chave, QString(), QString());
        return;
    }
    // The certificate dialog serves here just to choose who signs, so its free-of-charge box is
    // cleared and locked and its texts are changed to speak of a letter.
    TFrmSelExtraiCertidao assinante(this);
    assinante.gv_TipoCargo = tcRegistroCivil;
    assinante.QZ_CheckBox_Gratuito->setChecked(false);
    assinante.QZ_CheckBox_Gratuito->setEnabled(false);
    assinante.setWindowTitle(QStringLiteral("Ofício"));
    assinante.LblTitulo->setText(QStringLiteral("Ofício"));
    assinante.LblMensagem->setText(QStringLiteral("Ofício:\r\n") + ValorGrid("DESTINATARIO"));
    ExibeModal(assinante);
    // Unless the dialog was released, no letter is generated. The signer and the title are read
    // from the dialog object, which lives until the method ends.
    if (assinante.gv_Liberado)
        TOficio_EnvCTR::ImprimeOficioCartorio(chave, assinante.gv_EscreventeAssina, assinante.gv_CargoEscreventeAssina);
}

void TFrmOficio_Env::ActnImprimirEnvelopeCartorioExecute()
{
    if (GridVazio()) {
        ExibeMensagem(0, QStringLiteral("Nenhum Registro selecionado para impressão."), MSG_INFORMACAO);
        return;
    }
    // The key alone is passed; the addressee isn't taken from the grid.
    TOficio_EnvCTR::ImprimeEnvelopeCartorio(ChaveGrid());
}

void TFrmOficio_Env::ActnImprimirEnvelopeARExecute()
{
    if (GridVazio()) {
        ExibeMensagem(0, QStringLiteral("Nenhum Registro selecionado para impressão."), MSG_INFORMACAO);
        return;
    }
    const QString modelo = ValorGrid("NOMEMODELO");
    // Starts as the model's name, so the box opens with a suggestion the user can accept or
    // overwrite.
    QString conteudo = modelo;
    // Whichever button closed the box, the envelope is built: Cancel keeps the model's name.
    if (!PedeTexto(QStringLiteral("DUXOR"), QStringLiteral("Declaração de Conteúdo"), conteudo))
        conteudo = modelo;
    // A text confirmed in the box goes on exactly as typed, even if the user emptied it.
    TOficio_EnvCTR::ImprimeEnvelopeAR(ChaveGrid(), conteudo);
}
