/*
 * Edits one standard text on the register form, passing it between the widgets and a
 * TTextoPadraoCTR held in gvo_Objeto. Controller_Para_Tela() loads the selected record or starts a
 * new one and fills the screen; Tela_Para_Controller() copies the screen back into the object. The
 * list of fields depends on the module, so it is rebuilt whenever the module changes during an
 * insertion or an edit, and it must be filled before a field can be selected in it.
 */
#include "registers/textos/FrmTextoPadrao.h"

#include "core/base/Texto.h"
#include "core/widgets/RegistroFormularios.h"
#include "registers/textos/TextoPadraoCTR.h"
#include "shell/controls/QZ_ComboSelecao.h"
#include "shell/controls/QZ_TextEdit.h"
#include "users/control/UserControl.h"
#include "users/rights/UCControls.h"

#include <QGridLayout>
#include <QLineEdit>
#include <QScrollArea>
#include <QVBoxLayout>

TFrmTextoPadrao::TFrmTextoPadrao(QWidget* p_Pai)
    : TFrmCadastro(p_Pai)
{
    setObjectName(QStringLiteral("FrmTextoPadrao"));
    setWindowTitle(QStringLiteral("Texto Padrão"));
    QWidget* fundo = ScrlBxFundoTela->widget();
    QZ_TextEdit_TextoPadrao = new TQZ_TextEdit(fundo);
    QZ_TextEdit_TextoPadrao->setObjectName(QStringLiteral("QZ_TextEdit_TextoPadrao"));
    QZ_TextEdit_TextoPadrao->setMaxLength(150);
    QZ_TextEdit_TextoPadrao->QZ_Label()->setText(QStringLiteral(" Texto Padrão    *"));
    QZ_ComboSelecao_Modulo = new TQZ_ComboSelecao(fundo);
    QZ_ComboSelecao_Modulo->setObjectName(QStringLiteral("QZ_ComboSelecao_Modulo"));
    QZ_ComboSelecao_Modulo->DefineValues(
        {QStringLiteral("C | Casamento"), QStringLiteral("N | Nascimento"), QStringLiteral("O | Óbito")});
    QZ_ComboSelecao_Modulo->QZ_Label()->setText(QStringLiteral(" Módulo               *"));
    QZ_ComboSelecao_Campo = new TQZ_ComboSelecao(fundo);
    QZ_ComboSelecao_Campo->setObjectName(QStringLiteral("QZ_ComboSelecao_Campo"));
    QZ_ComboSelecao_Campo->QZ_Label()->setText(QStringLiteral(" Campo        *"));
    auto* grade = new QGridLayout;
    grade->setColumnMinimumWidth(0, 150);
    grade->setColumnStretch(3, 1);
    grade->addWidget(QZ_TextEdit_TextoPadrao, 0, 1, 1, 3);
    grade->addWidget(QZ_ComboSelecao_Modulo, 1, 1);
    grade->addWidget(QZ_ComboSelecao_Campo, 2, 1, 1, 2);
    auto* coluna = new QVBoxLayout(fundo);
    coluna->addLayout(grade);
    coluna->addStretch(1);
    UCControls = new TUCControls(this);
    UCControls->setObjectName(QStringLiteral("UCControls"));
    UCControls->SetGroupName(QStringLiteral("Texto Padrão"));
    // Outside an insertion or an edit, a change of module leaves the field list as it is.
    connect(QZ_ComboSelecao_Modulo, &QComboBox::currentIndexChanged, this, [this] {
        if (go_Operacao == opInclusao || go_Operacao == opEdicao)
            CarregaCampos();
    });
}

void TFrmTextoPadrao::Registra() { RegistraClasseFormulario<TFrmTextoPadrao>(QStringLiteral("TFrmTextoPadrao")); }

// The cast is unchecked: gvo_Objeto must already hold a TTextoPadraoCTR, which FormCreate() and
// Controller_Para_Tela() see to.
TTextoPadraoCTR& TFrmTextoPadrao::Texto() const { return static_cast<TTextoPadraoCTR&>(*gvo_Objeto); }

void TFrmTextoPadrao::FormCreate(QObject* Sender)
{
    TFrmCadastro::FormCreate(Sender);
    gvo_Objeto = std::make_unique<TTextoPadraoCTR>();
}

void TFrmTextoPadrao::AtualizaLblEdtCodigo() { LblEdtCodigo->setText(QString::number(Texto().CODTEXTO)); }

int TFrmTextoPadrao::CodigoSelecionado()
{
    TCampoMemoria* campo = CDSConsulta().ProcuraCampo(QStringLiteral("CODTEXTO"));
    // Gives 0 when the query lacks the column, is closed or has no rows. PodeGravar() reports a
    // code of 0 as missing.
    return campo && CDSConsulta().Ativo() && !CDSConsulta().Vazio() ? campo->ComoInteiro() : 0;
}

void TFrmTextoPadrao::CarregaCampos()
{
    QStringList valores;
    // The stored button name goes before the bar and the caption after it. The captions have
    // accents and are read as UTF-8; the names are plain ASCII.
    for (const TBotaoTextoPadrao& b : BotoesTextoPadrao(QZ_ComboSelecao_Modulo->GetSigla()))
        valores << QString::fromLatin1(b.objetoCampo) + QStringLiteral(" | ") + QString::fromUtf8(b.legenda);
    QZ_ComboSelecao_Campo->DefineValues(valores);
    // A module without buttons leaves nothing selected.
    QZ_ComboSelecao_Campo->setCurrentIndex(valores.isEmpty() ? -1 : 0);
}

void TFrmTextoPadrao::Controller_Para_Tela()
{
    if (go_Operacao == opEdicao)
        gvo_Objeto = TTextoPadraoCTR::CarregaObjeto(QString::number(CodigoSelecionado()));
    else
        gvo_Objeto = TTextoPadraoCTR::NovoRegistro();
    const TTextoPadraoCTR& t = Texto();
    AtualizaLblEdtCodigo();
    QZ_TextEdit_TextoPadrao->setText(t.TEXTO);
    {
        // With its signals blocked, setting the module does not run CarregaCampos() through the
        // connection made in the constructor; the list is filled once, by the call below.
        const QSignalBlocker bloqueio(QZ_ComboSelecao_Modulo);
        QZ_ComboSelecao_Modulo->SetTexto(t.MODULO, 0);
    }
    CarregaCampos();
    // The button names in the list are in upper case, so the stored one is raised to match. This
    // has to follow CarregaCampos(), which rebuilds the list and selects item 0.
    QZ_ComboSelecao_Campo->SetTexto(t.OBJETOCAMPO.toUpper(), 0);
    QZ_TextEdit_TextoPadrao->setFocus();
    TFrmCadastro::Controller_Para_Tela();
}

void TFrmTextoPadrao::Tela_Para_Controller()
{
    TFrmCadastro::Tela_Para_Controller();
    TTextoPadraoCTR& t = Texto();
    // On an insertion the number shown on screen is not used: -1 gets past the test for 0 in
    // PodeGravar() and makes DefineGeneratorFinal() draw the real code.
    t.CODTEXTO = go_Operacao == opInclusao ? -1 : CodigoSelecionado();
    t.TEXTO = QZ_TextEdit_TextoPadrao->text();
    t.MODULO = QZ_ComboSelecao_Modulo->GetSigla();
    t.OBJETOCAMPO = QZ_ComboSelecao_Campo->GetSigla();
}
