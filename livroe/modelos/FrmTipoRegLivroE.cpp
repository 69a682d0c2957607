/*
 * Registers types of registration, each with a status and an optional proposed model, on top of
 * the name form. The constructor creates the status combo and the model search panel, and
 * FormCreate then ties the panel to the models query. The panel works in text while the record
 * holds a number, so MostraCampos and LeCampos convert between them, with 0 and an empty box both
 * meaning no model.
 */
#include "livroe/modelos/FrmTipoRegLivroE.h"

#include "core/base/Texto.h"
#include "core/system/Mensagem.h"
#include "livroe/modelos/TipoRegSentencaCTR.h"
#include "shell/controls/QZ_ComboSelecao.h"
#include "shell/controls/QZ_TextEdit.h"
#include "shell/forms/CatalogoConsultas.h"
#include "shell/forms/PnlPesquisa.h"

#include <QGridLayout>
#include <QLineEdit>
#include <QScrollArea>

namespace {

// The 50 equals the size of DESCRICAO in TTipo_RegSentencaCTR.
const TDescricaoCadastroNome TIPO = {"FrmTipoRegLivroE", " Tipo Registro Livro E", "Tipo Registro Livro E",
                                     "QZ_TextEdit_Descricao", 50, " Descrição *", "DESCRICAO",
                                     "TfrmFRPreviewTelTipoRegSentenca", true};

}  // namespace

TFrmTipoRegLivroE::TFrmTipoRegLivroE(QWidget* p_Pai)
    : TFrmCadastroNome(TIPO, FabricaVazia<TTipo_RegSentencaCTR>(), FabricaNovo<TTipo_RegSentencaCTR>(),
                       FabricaCarrega<TTipo_RegSentencaCTR>(), p_Pai)
{
    QWidget* fundo = ScrlBxFundoTela->widget();
    QZ_ComboSelecao_Status = new TQZ_ComboSelecao(fundo);
    QZ_ComboSelecao_Status->setObjectName(QStringLiteral("QZ_ComboSelecao_Status"));
    QZ_ComboSelecao_Status->DefineValues({QStringLiteral("A | Ativo"), QStringLiteral("I | Inativo")});
    QZ_ComboSelecao_Status->QZ_Label()->setText(QStringLiteral(" Situação"));
    PnlPesquisaModelo = new TPnlPesquisa(fundo);
    PnlPesquisaModelo->setObjectName(QStringLiteral("PnlPesquisaModelo"));
    PnlPesquisaModelo->DefineCaption(QStringLiteral(" Modelo Documento"));
    Grade()->addWidget(QZ_ComboSelecao_Status, 1, 1);
    Grade()->addWidget(PnlPesquisaModelo, 2, 1, 1, 3);
}

void TFrmTipoRegLivroE::FormCreate(QObject* Sender)
{
    // The base class sets up its own part first; the panel itself already exists from the
    // constructor.
    TFrmCadastroNome::FormCreate(Sender);
    ConfiguraConsultaF7(*PnlPesquisaModelo, TiposConsulta::MODELOS_LIVROE);
}

bool TFrmTipoRegLivroE::LiberadoIncluirAlterar(TOperacao p_Operacao)
{
    // Inclusion is let through at once: the current grid row says nothing about a record still to
    // be made.
    if (p_Operacao != opEdicao)
        return true;
    TCampoMemoria* padrao = CDSConsulta().ProcuraCampo(QStringLiteral("PADRAO"));
    if (padrao && CDSConsulta().Ativo() && !CDSConsulta().Vazio() && Apara(padrao->ComoTexto()) == QLatin1String("S")) {
        ExibeMensagem(0, QStringLiteral("Este Tipo de Registro é padrão do sistema.\r\nAlteração não permitida."),
                      MSG_INFORMACAO);
        return false;
    }
    return true;
}

void TFrmTipoRegLivroE::MostraCampos()
{
    const auto& t = static_cast<const TTipo_RegSentencaCTR&>(Objeto());
    QZ_ComboSelecao_Status->setEnabled(go_Operacao == opEdicao);
    QZ_ComboSelecao_Status->SetTexto(t.STATUS, 0);
    // A code of 0 or less is shown as an empty box, not as the digit 0; code 7 is shown as "7".
    PnlPesquisaModelo->MostraDados(t.CODMODELOLIVROE > 0 ? QString::number(t.CODMODELOLIVROE) : QString());
}

void TFrmTipoRegLivroE::LeCampos()
{
    auto& t = static_cast<TTipo_RegSentencaCTR&>(Objeto());
    t.STATUS = QZ_ComboSelecao_Status->GetSigla();
    const QString modelo = Apara(PnlPesquisaModelo->PesquisaComboEdit->text());
    // Text that is not all digits becomes 0, that is, no model. An empty box also ends as 0, and
    // so does a number too large for an int, because toInt returns 0 when it fails.
    t.CODMODELOLIVROE = SomenteNumeros(modelo) ? modelo.toInt() : 0;
}
