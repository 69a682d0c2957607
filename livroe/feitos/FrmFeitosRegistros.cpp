/*
 * Builds two register forms on top of the shared name form, differing in their record class,
 * captions and listing. The base constructor receives factories for an empty, a new and a loaded
 * record; the middle class adds a status combo and moves its value between screen and record
 * through MostraCampos and LeCampos. The nature form also refuses to alter a row whose PADRAO is
 * "S", judging by the current row of the search grid.
 */
#include "livroe/feitos/FrmFeitosRegistros.h"

#include "core/base/Texto.h"
#include "core/system/Mensagem.h"
#include "livroe/feitos/Feito_NaturezaCTR.h"
#include "livroe/feitos/Feito_SituacaoCTR.h"
#include "shell/controls/QZ_ComboSelecao.h"
#include "shell/controls/QZ_Label.h"

#include <QGridLayout>
#include <QScrollArea>

namespace {

// The listing's class name is the same text RegistraListagensFeitos registers it under, so a
// rename has to be made in both places.
const TDescricaoCadastroNome NATUREZA = {"FrmFeitosNatureza", "Feitos - Natureza", "Feitos - Natureza",
                                         "QZ_TextEdit_Descricao", 30, " Descrição *", "DESCRICAO",
                                         "TfrmFRPreviewRelFeitoNatureza", true};
const TDescricaoCadastroNome SITUACAO = {"FrmFeitosSituacao", " Feitos - Situação", "Feitos - Situação",
                                         "QZ_TextEdit_Descricao", 30, " Descrição  *", "DESCRICAO",
                                         "TfrmFRPreviewRelFeitoSituacao", true};

}  // namespace

TFrmFeitosComStatus::TFrmFeitosComStatus(const TDescricaoCadastroNome& p_Descricao, TFabrica p_Vazio,
                                         TFabrica p_Novo, TCarrega p_Carrega, const char* p_LegendaStatus,
                                         QWidget* p_Pai)
    : TFrmCadastroNome(p_Descricao, std::move(p_Vazio), std::move(p_Novo), std::move(p_Carrega), p_Pai)
{
    // The base constructor has already run, so the scroll box's inner widget and the grid used
    // below exist by now.
    QZ_ComboSelecao_Status = new TQZ_ComboSelecao(ScrlBxFundoTela->widget());
    QZ_ComboSelecao_Status->setObjectName(QStringLiteral("QZ_ComboSelecao_Status"));
    QZ_ComboSelecao_Status->DefineValues({QStringLiteral("A | Ativo"), QStringLiteral("I | Inativo")});
    QZ_ComboSelecao_Status->QZ_Label()->setText(QString::fromUtf8(p_LegendaStatus));
    QZ_ComboSelecao_Status->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    Grade()->addWidget(QZ_ComboSelecao_Status, 1, 1);
}

void TFrmFeitosComStatus::MostraCampos()
{
    // STATUS is reached by column name, not by a typed member, so this one method serves both
    // record classes. The value is trimmed before it is matched with the "A" and "I" entries.
    QZ_ComboSelecao_Status->SetTexto(Apara(Objeto().Valor(QStringLiteral("STATUS")).toString()), 0);
    QZ_ComboSelecao_Status->setEnabled(go_Operacao == opEdicao);
}

void TFrmFeitosComStatus::LeCampos()
{
    Objeto().DefineValor(QStringLiteral("STATUS"), QZ_ComboSelecao_Status->GetSigla());
}

TFrmFeitosNatureza::TFrmFeitosNatureza(QWidget* p_Pai)
    : TFrmFeitosComStatus(NATUREZA, FabricaVazia<TFeito_NaturezaCTR>(), FabricaNovo<TFeito_NaturezaCTR>(),
                          FabricaCarrega<TFeito_NaturezaCTR>(), " Status      *", p_Pai)
{
}

bool TFrmFeitosNatureza::LiberadoIncluirAlterar(TOperacao p_Operacao)
{
    if (p_Operacao != opEdicao)
        return true;
    TCampoMemoria* padrao = CDSConsulta().ProcuraCampo(QStringLiteral("PADRAO"));
    // The checks run from left to right: the column must exist, and the grid must be open and hold
    // a row, before the text is read. When one of them fails, this method lets the alteration
    // through.
    if (padrao && CDSConsulta().Ativo() && !CDSConsulta().Vazio() && Apara(padrao->ComoTexto()) == QLatin1String("S")) {
        ExibeMensagem(0, QStringLiteral("Natureza padrão do sistema.\r\nAlteração de registro não permitida."),
                      MSG_INFORMACAO);
        return false;
    }
    return true;
}

TFrmFeitosSituacao::TFrmFeitosSituacao(QWidget* p_Pai)
    : TFrmFeitosComStatus(SITUACAO, FabricaVazia<TFeito_SituacaoCTR>(), FabricaNovo<TFeito_SituacaoCTR>(),
                          FabricaCarrega<TFeito_SituacaoCTR>(), " Status       *", p_Pai)
{
}
