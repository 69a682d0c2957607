// The archive look-up of the Livro E entries in the program as main starts
// it: the clerk searches a participant's name (whole, its start, a part of
// it) in the search window the program opens, and the window lists exactly
// the rows the entries' listing procedure gives for the same condition, the
// names in the same order; the search reads the participants alone, and by
// the start of a name in the order of the persons' index, never sorting
// every match nor reading a table whole.
#include "acts/acervo/ConsultarRegistroAcervo.h"
#include "shell/forms/FrmConsulta.h"
#include "tests/livroe/registro/EntradasLivroE.h"
#include "tests/programa/ProgramaReal.h"

#include <QLineEdit>
#include <QToolButton>

#include <algorithm>

namespace {

class ConsultaAcervoLivroEPrograma : public TProgramaReal {};

TEST_F(ConsultaAcervoLivroEPrograma, ANameSearchListsWhatTheProcedureGivesThroughTheNamesIndex)
{
    const char* linhas[] = {
        "INSERT INTO CLIENTE (CODCLIENTE, NOME) VALUES (1, 'ANA SOUZA')",
        "INSERT INTO CLIENTE (CODCLIENTE, NOME) VALUES (2, 'ANA D''ÁVILA')",
        "INSERT INTO LIVROE (CODLIVROE, LIVRO, FOLHA, ORDEM, TIPODOCUMENTO, DATAREGISTRO) VALUES (1, 1, 1, 1, 'E', "
        "'2020-01-02')",
        "INSERT INTO CLIENTELIVROE (SEQUENCIA, CODLIVROE, CODCLIENTE, PARTICIPACAO, TIPODOCUMENTO) VALUES (1, 1, 1, 3, "
        "'E')",
        "INSERT INTO CLIENTELIVROE (SEQUENCIA, CODLIVROE, CODCLIENTE, PARTICIPACAO, TIPODOCUMENTO) VALUES (2, 1, 2, 4, "
        "'E')",
        "INSERT INTO LIVROE (CODLIVROE, LIVRO, FOLHA, ORDEM, TIPODOCUMENTO) VALUES (2, 1, 2, 2, 'N')",
        "INSERT INTO LIVROE (CODLIVROE, LIVRO, FOLHA, ORDEM, TIPODOCUMENTO, SITUACAOREGISTRO) VALUES (3, 1, 3, 3, 'E', "
        "'C')",
        "INSERT INTO CLIENTELIVROE (SEQUENCIA, CODLIVROE, CODCLIENTE, PARTICIPACAO, TIPODOCUMENTO) VALUES (1, 3, 1, 3, "
        "'E')",
    };
    for (const char* l : linhas)
        Sql(QString::fromUtf8(l));
    // One name shared by many entries.
    Sql("EXECUTE BLOCK AS DECLARE I INTEGER = 10; BEGIN WHILE (I < 40) DO BEGIN INSERT INTO LIVROE (CODLIVROE, "
        "LIVRO, FOLHA, ORDEM, TIPODOCUMENTO) VALUES (:I, 2, :I, :I, 'E'); INSERT INTO CLIENTELIVROE (SEQUENCIA, "
        "CODLIVROE, CODCLIENTE, PARTICIPACAO, TIPODOCUMENTO) VALUES (1, :I, 1, 5, 'E'); I = I + 1; END END");
    CresceLivroE(*NovaConexao());
    ASSERT_TRUE(Entra("ADMINISTRADOR", "inicial", "nova senha")) << Textos().join("|").toStdString();
    auto con = NovaConexao();

    const struct {
        const char* texto;
        QStringList nomes;  // the names listed, in the window's order
    } buscas[] = {
        {"ANA SOUZA", QStringList(31, QStringLiteral("ANA SOUZA"))},
        {"ANA", QStringList({"ANA D'ÁVILA"}) + QStringList(31, QStringLiteral("ANA SOUZA"))},
        {"PESSOA 1999", {"PESSOA 1999"}},
        {"%SOUZA", QStringList(31, QStringLiteral("ANA SOUZA"))},
        {"%ÁVILA", {"ANA D'ÁVILA"}},
        {"RUI", {}},
    };
    for (const auto& b : buscas) {
        const QString texto = QString::fromUtf8(b.texto);
        SCOPED_TRACE(texto.toStdString());
        QString sql;
        QStringList nomes, linhasJanela;
        int janelas = 0;
        m_Outros = [&](QDialog& p_Janela) {
            auto* j = qobject_cast<TFrmConsulta*>(&p_Janela);
            if (!j)
                return int(QDialog::Rejected);
            ++janelas;
            j->show();
            QCoreApplication::processEvents();
            j->LbldEdtPesquisarPor->setText(texto);
            j->SpdBtnLocalizar->click();
            sql = j->CDSConsulta().TextoComando();
            TDataSetMemoria& ds = j->CDSConsulta();
            if (ds.Ativo())
                for (ds.Primeiro(); !ds.Fim(); ds.Proximo()) {
                    const QString nome = ds.CampoPorNome(QStringLiteral("NOME")).ComoTexto().trimmed();
                    linhasJanela << nome + QLatin1Char('|') +
                                        QString::number(ds.CampoPorNome(QStringLiteral("CODLIVROE")).ComoInteiro());
                    nomes << nome;
                }
            j->hide();
            return int(QDialog::Rejected);
        };
        TConsultarRegistroAcervo acervo;
        EXPECT_FALSE(acervo.ConsultaRegistrosDoAcervo(TConsultarRegistroAcervo::tbLivroE, false));
        ASSERT_EQ(janelas, 1);
        EXPECT_EQ(nomes, b.nomes);

        // The same condition over the listing procedure.
        const QString de = QStringLiteral(" FROM V_CONSULTALIVROE_NOME ");
        const qsizetype inicio = sql.indexOf(de);
        ASSERT_GT(inicio, 0) << sql.toStdString();
        const QString antes = QStringLiteral("SELECT TRIM(COALESCE(NOME, '')) || '|' || CODLIVROE FROM SP_CONSULTALIVROE ") +
                              sql.mid(inicio + de.size());
        TComandoFirebird cmd(*con, antes);
        cmd.Abre();
        QStringList esperadas;
        while (cmd.Proximo())
            esperadas << cmd.Valor(0).toString();
        cmd.Fecha();
        QStringList obtidas = linhasJanela;
        std::sort(obtidas.begin(), obtidas.end());
        std::sort(esperadas.begin(), esperadas.end());
        EXPECT_EQ(obtidas, esperadas) << sql.toStdString();
        // And the rows of the whole listing, rows without a person included.
        QString todas = sql;
        todas.replace(de, QStringLiteral(" FROM V_CONSULTALIVROE "));
        TComandoFirebird uniao(*con, todas);
        uniao.Abre();
        QStringList daUniao;
        while (uniao.Proximo())
            daUniao << uniao.Valor(0).toString().trimmed() + QLatin1Char('|') + uniao.Valor(1).toString();
        uniao.Fecha();
        std::sort(daUniao.begin(), daUniao.end());
        EXPECT_EQ(obtidas, daUniao) << todas.toStdString();
        if (!texto.startsWith(QLatin1Char('%'))) {
            const QString plano = BancoTeste::Plano(*con, sql);
            EXPECT_FALSE(plano.contains(QStringLiteral("NATURAL"))) << sql.toStdString() << "\n" << plano.toStdString();
            EXPECT_TRUE(plano.contains(QStringLiteral("ORDER IX_CLIENTE_NOME"))) << plano.toStdString();
            EXPECT_FALSE(plano.contains(QStringLiteral("SORT"))) << plano.toStdString();
        }
    }
}

}  // namespace
