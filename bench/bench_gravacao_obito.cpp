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
#include "bench/BancoBench.h"
#include "bench/GravacaoBench.h"
#include "bench/PreencheBench.h"
#include "bench/ProgramaBench.h"

#include "death/registro/FrmRegistroObito.h"
#include "shell/controls/QZ_ComboSelecao.h"
#include "shell/controls/QZ_DateEdit.h"
#include "shell/controls/QZ_HoraEdit.h"
#include "shell/controls/QZ_TextEdit.h"
#include "shell/controls/QZ_ValidadorNum.h"
#include "shell/forms/PnlPesquisa.h"
#include "shell/validadores/QZ_ValidadorDoc.h"

#include <QApplication>
#include <QPlainTextEdit>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int RODADAS = 21;
constexpr int AQUECIMENTO = 2;
// Keys and terms of the baseline's rows, far from the program's own; its
// entries are of another locality, so that the program's numbering never
// follows them.
constexpr int BASE_BRUTO = 1000000;

// The program's rows on the baseline's keys, its entry numbered in a book
// of its own at the grown rows' locality and its seal one of its own stock.
std::vector<std::string> ComandosBrutos(const TGravacaoDoPrograma& p_G, int p_Rodada)
{
    const QString k = QString::number(BASE_BRUTO + p_Rodada);
    QMap<QString, QString> trocas;
    for (const char* c : {"CODOBITO", "ID_MOVIMENTO", "ID_SELOMOVIMENTO", "ID_AUDITORIA", "ORDEMOBITO"})
        trocas[QString::fromLatin1(c)] = k;
    trocas[QStringLiteral("CHAVE")] = QLatin1Char('\'') + k + QLatin1Char('\'');
    trocas[QStringLiteral("CODLOCALIDADE")] = QStringLiteral("3");
    trocas[QStringLiteral("LIVROOBITO")] = QStringLiteral("999");
    trocas[QStringLiteral("MATRICULA")] = QStringLiteral("'01234501554026400999%1'").arg(k, 12, QLatin1Char('0'));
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
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const std::vector<int> tamanhos = TamanhosBench();
    const int rodadasTodas = int(tamanhos.size()) * (RODADAS + AQUECIMENTO);
    QTemporaryDir dir;
    const QString banco = dir.path() + QStringLiteral("/BENCH.FDB");
    TConexaoFirebird con;
    // 512 MB of pages: the grown tables' indexes stay in memory, as on an office's server.
    if (!AbreBancoBench(banco, con, 65536))
        return 1;
    ApontaProgramaParaBanco(dir.path(), banco);
    con.Executa(QStringLiteral("INSERT INTO CIDADE (CODCIDADE, CIDADE, ESTADO, CODIBGE) VALUES (501, 'CAMPO GRANDE', "
                               "'MS', '5002704')"));
    con.Executa(QStringLiteral("INSERT INTO CEMITERIO (CODCEMITERIO, NOMECEMITERIO, CODCIDADE) VALUES (5, "
                               "'SANTO AMARO', 501)"));
    con.Executa(QStringLiteral("INSERT INTO NACIONALIDADE (CODNACAO, NACIONALIDADE) VALUES (1, 'BRASILEIRA')"));
    CadastraAtoESelos(con, 217, QStringLiteral("REGISTRO DE ÓBITO"), BASE_BRUTO - 1, BASE_BRUTO + rodadasTodas);
    // The program's entries are numbered above the grown table's and the baseline's keys.
    con.Executa(QStringLiteral("SET GENERATOR CODOBITO_GEN TO 3000000"));

    TSilencioso mensagens;
    TProgramaBench programa(mensagens);
    TUsuarioLogado::CodigoDUXOR = QStringLiteral("1");
    TCartorio::FolhasObito = 300;
    TCartorio::CodEscreventePadrao = 1;
    TCartorio::CodNacao = 1;
    TCartorio::SeloDigitalAtivo = true;

    {
        auto form = std::make_unique<TFrmRegistroObito>();
        form->Cria();
        form->show();
        QApplication::processEvents();
        TFrmRegistroObito& f = *form;
        MedeGravacoesDoFormulario(
            con, f, mensagens, tamanhos, {"óbitos", "gravação completa", 50.0, AQUECIMENTO, RODADAS},
            QStringLiteral("OBITO"), QStringLiteral("CODOBITO"),
            [&](int p_Entrada) {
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
            ComandosBrutos, [&](int p_De, int p_Ate) { PreencheObitos(con, p_De, p_Ate, 3); });
        form.reset();
        QApplication::processEvents();
    }
    return 0;
}
