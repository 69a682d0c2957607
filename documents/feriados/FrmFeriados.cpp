/*
 * Edits the register of holidays on top of the general register form, which supplies the grid, the
 * operation in progress and the record held in gvo_Objeto. Going to the screen, a fresh
 * TFeriadoCTR is loaded or created and its fields fill the controls; going back, the controls are
 * written into that same object. The two extra menu actions work outside this cycle: one deletes
 * the selected holiday at once, the other opens the dialog that copies the fixed ones.
 */
#include "documents/feriados/FrmFeriados.h"

#include "core/base/Texto.h"
#include "core/system/Mensagem.h"
#include "core/widgets/RegistroFormularios.h"
#include "documents/feriados/FeriadoCTR.h"
#include "documents/feriados/FrmDuplicarFeriadoFixoAnual.h"
#include "shell/controls/QZ_ComboSelecao.h"
#include "shell/controls/QZ_DateEdit.h"
#include "shell/controls/QZ_TextEdit.h"
#include "users/control/UserControl.h"
#include "users/rights/UCControls.h"

#include <QAction>
#include <QGridLayout>
#include <QMenu>
#include <QScrollArea>
#include <QVBoxLayout>

TFrmFeriados::TFrmFeriados(QWidget* p_Pai)
    : TFrmCadastro(p_Pai)
{
    setObjectName(QStringLiteral("FrmFeriados"));
    setWindowTitle(QStringLiteral("Feriados"));
    // The controls are children of the scroll area's inner widget, so they scroll with the form's
    // background.
    QWidget* fundo = ScrlBxFundoTela->widget();

    QZ_TextEdit_Descricao = new TQZ_TextEdit(fundo);
    QZ_TextEdit_Descricao->setObjectName(QStringLiteral("QZ_TextEdit_Descricao"));
    QZ_TextEdit_Descricao->DefineCharCase(ecUpperCase);
    // Matches the size of 40 declared for the DESCRICAO field, so a typed text cannot exceed it.
    QZ_TextEdit_Descricao->setMaxLength(40);
    QZ_TextEdit_Descricao->QZ_Label()->setText(QStringLiteral(" Descrição"));
    QZ_DateEdit_Data = new TQZ_DateEdit(fundo);
    QZ_DateEdit_Data->setObjectName(QStringLiteral("QZ_DateEdit_Data"));
    QZ_DateEdit_Data->QZ_Label()->setText(QStringLiteral(" Data"));
    QZ_ComboSelecao_Tipo = new TQZ_ComboSelecao(fundo);
    QZ_ComboSelecao_Tipo->setObjectName(QStringLiteral("QZ_ComboSelecao_Tipo"));
    // The letters before the bar are the values stored in TIPO; Tela_Para_Controller compares
    // against them.
    QZ_ComboSelecao_Tipo->DefineValues({QStringLiteral("F | Fixo"), QStringLiteral("M | Móvel")});
    QZ_ComboSelecao_Tipo->QZ_Label()->setText(QStringLiteral(" Tipo"));

    auto* grade = new QGridLayout;
    grade->setColumnMinimumWidth(0, 90);
    grade->addWidget(QZ_TextEdit_Descricao, 0, 1, 1, 2);
    grade->addWidget(QZ_DateEdit_Data, 1, 1);
    grade->addWidget(QZ_ComboSelecao_Tipo, 2, 1);
    grade->setColumnStretch(2, 1);
    auto* coluna = new QVBoxLayout(fundo);
    coluna->addLayout(grade);
    coluna->addStretch(1);

    ActnExcluir = new QAction(QStringLiteral("Excluir Feriado"), this);
    ActnExcluir->setObjectName(QStringLiteral("ActnExcluir"));
    ActnCopiarFeriadosFixos = new QAction(QStringLiteral("Copiar feriados FIXOS de um ano para outro"), this);
    ActnCopiarFeriadosFixos->setObjectName(QStringLiteral("ActnCopiarFeriadosFixos"));
    PopupMenuControle->addAction(ActnExcluir);
    PopupMenuControle->addAction(ActnCopiarFeriadosFixos);
    connect(ActnExcluir, &QAction::triggered, this, [this] { ActnExcluirExecute(); });
    connect(ActnCopiarFeriadosFixos, &QAction::triggered, this, [this] { ActnCopiarFeriadosFixosExecute(); });

    UCControls = new TUCControls(this);
    UCControls->setObjectName(QStringLiteral("UCControls"));
    UCControls->SetGroupName(QStringLiteral("Feriados"));
}

void TFrmFeriados::Registra()
{
    // Makes the form known under its class name, so it can be created from that text alone.
    RegistraClasseFormulario<TFrmFeriados>(QStringLiteral("TFrmFeriados"));
}

// The cast is unchecked: it holds because this form puts nothing but a TFeriadoCTR in gvo_Objeto.
// It must not be called before FormCreate has made the first one.
TFeriadoCTR& TFrmFeriados::Feriado() const { return static_cast<TFeriadoCTR&>(*gvo_Objeto); }

void TFrmFeriados::FormCreate(QObject* Sender)
{
    TFrmCadastro::FormCreate(Sender);
    // An empty record from the start gives Feriado() something to refer to before a holiday is
    // opened.
    gvo_Objeto = std::make_unique<TFeriadoCTR>();
}

void TFrmFeriados::AtualizaLblEdtCodigo() { LblEdtCodigo->setText(QString::number(Feriado().ID_FERIADO)); }

// Returns the key of the grid's current row, or 0 when the query is closed, empty or lacks the key
// field. Reading it depends on the cursor, so moving the row changes the answer.
int TFrmFeriados::CodigoSelecionado()
{
    TCampoMemoria* campo = CDSConsulta().ProcuraCampo(QStringLiteral("ID_FERIADO"));
    return campo && CDSConsulta().Ativo() && !CDSConsulta().Vazio() ? campo->ComoInteiro() : 0;
}

void TFrmFeriados::Controller_Para_Tela()
{
    // Editing reads the record again from the database by its key instead of trusting the columns
    // of the grid; the other operations start from a blank record.
    if (go_Operacao == opEdicao)
        gvo_Objeto = TFeriadoCTR::CarregaObjeto(QString::number(CodigoSelecionado()));
    else
        gvo_Objeto = TFeriadoCTR::NovoRegistro();
    const TFeriadoCTR& f = Feriado();
    AtualizaLblEdtCodigo();
    QZ_TextEdit_Descricao->setText(f.DESCRICAO);
    QZ_DateEdit_Data->DefineData(f.DATA);
    // A new holiday starts as a moving one.
    QZ_ComboSelecao_Tipo->SetTexto(f.TIPO == QLatin1String("F") ? QStringLiteral("F") : QStringLiteral("M"), 1);
    TFrmCadastro::Controller_Para_Tela();
}

void TFrmFeriados::Tela_Para_Controller()
{
    // The base class goes first, so the values set below are the ones that remain in the record.
    TFrmCadastro::Tela_Para_Controller();
    TFeriadoCTR& f = Feriado();
    // An insertion carries the provisional key -1, while the other operations take the key of the
    // row selected in the grid.
    f.ID_FERIADO = go_Operacao == opInclusao ? -1 : CodigoSelecionado();
    f.DESCRICAO = QZ_TextEdit_Descricao->text();
    f.DATA = QZ_DateEdit_Data->Data();
    // Only "F" is kept as fixed; any other choice, an empty one included, is stored as "M".
    f.TIPO = QZ_ComboSelecao_Tipo->GetSigla() == QLatin1String("F") ? QStringLiteral("F") : QStringLiteral("M");
}

void TFrmFeriados::ActnExcluirExecute()
{
    TDataSetMemoria& ds = CDSConsulta();
    if (!ds.Ativo() || ds.Vazio()) {
        ExibeMensagem(0, QStringLiteral("Nenhum registro selecionado."), MSG_INFORMACAO);
        return;
    }
    // Description and date are read from the current row for the question, so the user confirms
    // the very holiday whose key is sent below.
    const QString descricao = ds.CampoPorNome(QStringLiteral("DESCRICAO")).ComoTexto();
    const QString data = ds.CampoPorNome(QStringLiteral("DATA")).ComoDataHora().TextoData();
    if (ExibeMensagem(0, QStringLiteral("Deseja excluir o feriado ") + descricao + QStringLiteral("?\r\nData: ") + data,
                      MSG_PERGUNTA | MSG_SIM_NAO)
        != RESP_SIM)
        return;
    if (!TFeriadoCTR::ExcluirFeriado(CodigoSelecionado()))
        return;
    // The row leaves the grid only after the database has deleted it, which spares a new query.
    // The key must be read before this, since the cursor no longer stands on that row afterwards.
    ds.Exclui();
    ExibeMensagem(0, QStringLiteral("Feriado excluído com sucesso."), MSG_INFORMACAO);
}

void TFrmFeriados::ActnCopiarFeriadosFixosExecute()
{
    TFrmDuplicarFeriadoFixoAnual dialogo(this);
    dialogo.exec();
}
