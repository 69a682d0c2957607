// The whole save of a new death on the embedded engine, with the death
// table grown to 1,000, 100,000 and 1,000,000 entries in turn (or the sizes
// CARTORIO_BENCH_TAMANHOS lists): the register form's "Gravar" over a screen
// typed as a clerk does (screen to object, the object's checks, the
// one-transaction script through the executor, the registry number, the
// free act 217 and its seal), against the Firebird client called directly
// writing the same rows, read back from one save of the program, as bare
// INSERTs and the seal's UPDATE in one transaction (IAttachment::execute). Rounds interleaved, each side on a new entry of
// its own. Prints the time of a save, the baseline's, their ratio at each
// size, the growth between the sizes, and the tables one save writes rows
// into.
#include "bench/GravacaoBench.h"
#include "bench/PreencheBench.h"

#include "death/registro/FrmRegistroObito.h"
#include "shell/controls/QZ_ComboSelecao.h"
#include "shell/controls/QZ_DateEdit.h"
#include "shell/controls/QZ_HoraEdit.h"
#include "shell/controls/QZ_TextEdit.h"
#include "shell/controls/QZ_ValidadorNum.h"
#include "shell/forms/PnlPesquisa.h"
#include "shell/validadores/QZ_ValidadorDoc.h"

#include <QPlainTextEdit>

#include <string>
#include <vector>

namespace {

// The program's rows on the baseline's keys, its entry numbered in a book
// of its own at the grown rows' locality and its seal one of its own stock.
std::vector<std::string> ComandosBrutos(const TGravacaoDoPrograma& p_G, int p_Rodada)
{
    const QString k = QString::number(BASE_BRUTO + p_Rodada);
    QMap<QString, QString> trocas = TrocasDoBruto(k, "CODOBITO", "ORDEMOBITO", "LIVROOBITO", "01234501554026400999");
    trocas[QStringLiteral("CODLOCALIDADE")] = QStringLiteral("3");
    return ComandosDaGravacao(p_G, trocas, k);
}

// The n-th name in letters: a name of the deceased holds no digits.
QString NomeFalecido(int p_N)
{
    QString letras;
    for (int n = p_N; n > 0; n /= 26)
        letras.prepend(QChar(u'A' + n % 26));
    return QStringLiteral("FALECIDO ") + letras;
}

}  // namespace

int main(int argc, char** argv)
{
    const TGravacaoPorTamanho g{"óbitos", "gravação completa", 50.0};
    return ProgramaDeGravacao(
        argc, argv, g, 217, QStringLiteral("REGISTRO DE ÓBITO"),
        [&](TBancoGravacao& b, const std::vector<int>& p_Tamanhos) {
            b.con.Executa(QStringLiteral("INSERT INTO CEMITERIO (CODCEMITERIO, NOMECEMITERIO, CODCIDADE) VALUES (5, "
                                         "'SANTO AMARO', 501)"));
            b.con.Executa(
                QStringLiteral("INSERT INTO NACIONALIDADE (CODNACAO, NACIONALIDADE) VALUES (1, 'BRASILEIRA')"));
            b.con.Executa(QStringLiteral("SET GENERATOR CODOBITO_GEN TO %1").arg(BASE_PROGRAMA));

            b.IniciaSessao();
            TCartorio::FolhasObito = 300;
            TCartorio::CodNacao = 1;
            MedeGravacoesDoFormulario<TFrmRegistroObito>(
                b, p_Tamanhos, g, QStringLiteral("OBITO"), QStringLiteral("CODOBITO"),
                [](TFrmRegistroObito& f, int p_Entrada) {
                    f.QZ_TextEdit_Nome->setText(NomeFalecido(p_Entrada));
                    f.QZ_ComboSelecao_Sexo->SetTexto(QStringLiteral("M"), 0);
                    f.QZ_DateEdit_DataNascimento->DefineData(TDateTime::DeData(QDate(1950, 4, 2)));
                    f.QZ_DateEdit_DataObito->DefineData(TDateTime::DeData(QDate(2026, 12, 16)));
                    f.QZ_HoraEdit_HoraObito->setText(QStringLiteral("14:35"));
                    f.QZ_TextEdit_Pai_Nome->setText(QStringLiteral("JOÃO D'ÁVILA"));
                    f.QZ_TextEdit_Mae_Nome->setText(QStringLiteral("ROSA D'ÁVILA"));
                    f.MmCausaObito->setPlainText(QStringLiteral("INFARTO AGUDO DO MIOCÁRDIO"));
                    f.PnlPesquisaCidadeObito->MostraDados(QStringLiteral("501"));
                    f.PnlPesquisaCemiterio->MostraDados(QStringLiteral("5"));
                    f.QZ_TextEdit_NomeMedico->setText(QStringLiteral("DR. CARLOS PEREIRA"));
                    f.QZ_TextEdit_CRMMedico->setText(QStringLiteral("CRM-MS 1234"));
                    f.QZ_TextEdit_NomeMedico2->setText(QStringLiteral("DR. PAULO"));
                    f.QZ_TextEdit_CRMMedico2->setText(QStringLiteral("CRM 9"));
                    f.QZ_TextEdit_Estabelecimento->setText(QStringLiteral("HOSPITAL REGIONAL"));
                    f.QZ_TextEdit_EnderecoObito->setText(QStringLiteral("AV. MATO GROSSO"));
                    f.QZ_TextEdit_NumPredioObito->setText(QStringLiteral("500"));
                    f.QZ_TextEdit_ComplEndObito->setText(QStringLiteral("BLOCO B"));
                    f.QZ_TextEdit_BairroObito->setText(QStringLiteral("CENTRO"));
                    f.QZ_TextEdit_NomeDeclarante->setText(QStringLiteral("MARIA DA SILVA"));
                    f.QZ_ValidadorNum_DDD_Declarante->setText(QStringLiteral("67"));
                    f.QZ_ValidadorDoc_Fone_Declarante->DefineTexto(QStringLiteral("999887766"));
                    f.QZ_ValidadorDoc_CPF_Declarante->DefineTexto(QStringLiteral("52998224725"));
                    f.QZ_TextEdit_Decl_Qualificacao->setText(QStringLiteral("filha"));
                },
                ComandosBrutos, [&](int p_De, int p_Ate) { PreencheObitos(b.con, p_De, p_Ate, 3); });
        });
}
