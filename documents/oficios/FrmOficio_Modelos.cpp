/*
 * Edits the register of letter models and previews a model's file. The record being edited lives
 * in gvo_Objeto: FormCreate puts a blank one there, Controller_Para_Tela replaces it with a loaded
 * or new one and fills the widgets, and Tela_Para_Controller copies the widgets back into it. The
 * current row of CDSConsulta supplies the key of an edited record and the file name for the
 * preview. Only a bare file name is kept, so the MODELOS folder is added again whenever a path is
 * needed.
 */
#include "documents/oficios/FrmOficio_Modelos.h"

#include "core/state/InfoConexao.h"
#include "core/system/ArquivosPastas.h"
#include "core/widgets/RegistroFormularios.h"
#include "documents/oficios/ModeloOficioCTR.h"
#include "documents/word/ObjetoWord.h"
#include "shell/controls/QZ_ComboSelecao.h"
#include "shell/controls/QZ_TextEdit.h"
#include "users/control/UserControl.h"
#include "users/rights/UCControls.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

TFrmOficio_Modelos::TFrmOficio_Modelos(QWidget* p_Pai)
    : TFrmCadastro(p_Pai)
{
    setObjectName(QStringLiteral("FrmOficio_Modelos"));
    setWindowTitle(QStringLiteral("Modelos de Ofícios"));
    QWidget* fundo = ScrlBxFundoTela->widget();

    QZ_ComboSelecao_Status = new TQZ_ComboSelecao(fundo);
    QZ_ComboSelecao_Status->setObjectName(QStringLiteral("QZ_ComboSelecao_Status"));
    // The letter before the bar is the code that GetSigla hands to STATUS on saving, so changing
    // it changes what is stored.
    QZ_ComboSelecao_Status->DefineValues({QStringLiteral("A | Ativo"), QStringLiteral("I | Inativo")});
    QZ_ComboSelecao_Status->QZ_Label()->setText(QStringLiteral(" Status  *"));
    QZ_TextEdit_Descri = new TQZ_TextEdit(fundo);
    QZ_TextEdit_Descri->setObjectName(QStringLiteral("QZ_TextEdit_Descri"));
    QZ_TextEdit_Descri->DefineCharCase(ecUpperCase);
    QZ_TextEdit_Descri->setMaxLength(40);
    QZ_TextEdit_Descri->QZ_Label()->setText(QStringLiteral(" Descrição *"));
    QZ_TextEdit_NomeArq = new TQZ_TextEdit(fundo);
    QZ_TextEdit_NomeArq->setObjectName(QStringLiteral("QZ_TextEdit_NomeArq"));
    QZ_TextEdit_NomeArq->DefineCharCase(ecUpperCase);
    QZ_TextEdit_NomeArq->setMaxLength(40);
    // Read-only because the name should come only from a loaded record or from
    // cxButtonArqTermoClick, which strips the folder and converts to upper case.
    QZ_TextEdit_NomeArq->setReadOnly(true);
    QZ_TextEdit_NomeArq->QZ_Label()->setText(QStringLiteral(" Arquivo *"));
    cxButtonArqTermo = new QPushButton(QStringLiteral("Selecionar Modelo"), fundo);
    cxButtonArqTermo->setObjectName(QStringLiteral("cxButtonArqTermo"));

    auto* grade = new QGridLayout;
    grade->setColumnMinimumWidth(0, 90);
    grade->addWidget(QZ_ComboSelecao_Status, 0, 1);
    grade->addWidget(QZ_TextEdit_Descri, 1, 1, 1, 2);
    grade->addWidget(QZ_TextEdit_NomeArq, 2, 1, 1, 2);
    grade->addWidget(cxButtonArqTermo, 2, 3);
    grade->setColumnStretch(2, 1);
    auto* coluna = new QVBoxLayout(fundo);
    coluna->addLayout(grade);
    coluna->addStretch(1);

    BtnVerModelo = new QPushButton(QStringLiteral("Ver Modelo"), TbShtConsulta);
    BtnVerModelo->setObjectName(QStringLiteral("BtnVerModelo"));
    // The button joins the layout only if the search page uses a QVBoxLayout; with another layout
    // type it would still exist as a child of the page, but without a managed position.
    if (auto* consulta = qobject_cast<QVBoxLayout*>(TbShtConsulta->layout()))
        consulta->addWidget(BtnVerModelo, 0, Qt::AlignLeft);

    // Default implementation; it can be replaced after construction. It returns an empty string
    // when the user cancels, and a replacement must do the same.
    OpenDialogArquivo = [this](const QString& p_Pasta, const QString& p_Filtro) {
        return QFileDialog::getOpenFileName(this, QStringLiteral("Selecionar Modelo"), p_Pasta, p_Filtro);
    };
    connect(cxButtonArqTermo, &QPushButton::clicked, this, [this] { cxButtonArqTermoClick(); });
    connect(BtnVerModelo, &QPushButton::clicked, this, [this] { BtnVerModeloClick(); });

    UCControls = new TUCControls(this);
    UCControls->setObjectName(QStringLiteral("UCControls"));
    UCControls->SetGroupName(QStringLiteral("Modelos de Ofícios"));
}

void TFrmOficio_Modelos::Registra()
{
    RegistraClasseFormulario<TFrmOficio_Modelos>(QStringLiteral("TFrmOficio_Modelos"));
}

// The cast is unchecked: gvo_Objeto must hold a TModeloOficioCTR, which is so only from FormCreate
// onwards.
TModeloOficioCTR& TFrmOficio_Modelos::Modelo() const { return static_cast<TModeloOficioCTR&>(*gvo_Objeto); }

void TFrmOficio_Modelos::FormCreate(QObject* Sender)
{
    TFrmCadastro::FormCreate(Sender);
    gvo_Objeto = std::make_unique<TModeloOficioCTR>();
}

void TFrmOficio_Modelos::AtualizaLblEdtCodigo()
{
    TFrmCadastro::AtualizaLblEdtCodigo();
    LblEdtCodigo->setText(QString::number(Modelo().ID_MODELO_OFIC));
}

// Gives the key of the current search row, or 0 when the column is absent, the query is closed or
// it has no rows. The column is tested first because ProcuraCampo may return null.
int TFrmOficio_Modelos::CodigoSelecionado()
{
    TCampoMemoria* campo = CDSConsulta().ProcuraCampo(QStringLiteral("ID_MODELO_OFIC"));
    return campo && CDSConsulta().Ativo() && !CDSConsulta().Vazio() ? campo->ComoInteiro() : 0;
}

void TFrmOficio_Modelos::Controller_Para_Tela()
{
    // A new model is always active; its status changes only on an alteration.
    QZ_ComboSelecao_Status->setEnabled(go_Operacao == opEdicao);
    if (go_Operacao == opEdicao)
        gvo_Objeto = TModeloOficioCTR::CarregaObjeto(QString::number(CodigoSelecionado()));
    else
        gvo_Objeto = TModeloOficioCTR::NovoRegistro();
    // Bound only after gvo_Objeto has been replaced; a reference taken earlier would point to the
    // previous object.
    const TModeloOficioCTR& m = Modelo();
    AtualizaLblEdtCodigo();
    QZ_ComboSelecao_Status->SetTexto(m.STATUS, 0);
    QZ_TextEdit_Descri->setText(m.DESCRICAO);
    QZ_TextEdit_NomeArq->setText(m.ARQUIVO);
    QZ_TextEdit_Descri->setFocus();
    TFrmCadastro::Controller_Para_Tela();
}

void TFrmOficio_Modelos::Tela_Para_Controller()
{
    TFrmCadastro::Tela_Para_Controller();
    TModeloOficioCTR& m = Modelo();
    // -1 marks a record that has no key yet. On an edit the key is read from the search row again,
    // so that row must still be the one Controller_Para_Tela loaded.
    m.ID_MODELO_OFIC = go_Operacao == opInclusao ? -1 : CodigoSelecionado();
    m.STATUS = QZ_ComboSelecao_Status->GetSigla();
    m.DESCRICAO = QZ_TextEdit_Descri->text();
    m.ARQUIVO = QZ_TextEdit_NomeArq->text();
}

void TFrmOficio_Modelos::cxButtonArqTermoClick()
{
    // The dialog starts in MODELOS but the user can leave it, and the folder chosen is dropped:
    // picking "x/Carta.dot" puts "CARTA.DOT" in the field.
    const QString escolhido =
        OpenDialogArquivo(ComSeparadorFinal(TInfoConexao::PastaSistemaLocal()) + QStringLiteral("MODELOS"),
                          QStringLiteral("Modelos do Word (*.dot)"));
    if (escolhido.isEmpty())
        return;
    // The name alone is stored; the file is looked for in MODELOS.
    QZ_TextEdit_NomeArq->setText(QFileInfo(escolhido).fileName().toUpper());
}

// Previews the file of the current search row, not the one in the edit field, so a newly picked
// model shows only once the row carries it. With no row or a blank name, an empty path is passed
// on instead of the bare MODELOS folder.
void TFrmOficio_Modelos::BtnVerModeloClick()
{
    TCampoMemoria* campo = CDSConsulta().ProcuraCampo(QStringLiteral("ARQUIVO"));
    const QString arquivo = campo && CDSConsulta().Ativo() && !CDSConsulta().Vazio() ? campo->ComoTexto() : QString();
    TObjetoWord_DUXOR objeto;
    TObjetoWord_DUXOR::MostraArquivoModelo(
        arquivo.trimmed().isEmpty()
            ? QString()
            : ComSeparadorFinal(TInfoConexao::PastaSistemaLocal()) + QStringLiteral("MODELOS/") + arquivo);
}
