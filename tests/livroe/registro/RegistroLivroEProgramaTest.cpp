// The Livro E register form in the program as main starts it: the ribbon's
// action 310 opens the form for the first administrator with the real
// rights, hooks and audit, and a Livro E act of long names is saved with its
// participant, registry number, act and seal; the window is
// photographed when asked. A search by name lists exactly the rows and names
// in the order of the whole listing, read from the participants' listing
// alone in the order of the persons' name index; a search by another field
// still lists the entries without participants.
#include "acts/memoria/DadosCartorioMemoria.h"
#include "acts/memoria/PainelMemoria.h"
#include "acts/selecao/FrmSelecaoAto.h"
#include "acts/selo/FrmMostraSelo.h"
#include "core/base/Matricula.h"
#include "core/state/Cartorio.h"
#include "core/widgets/Janelas.h"
#include "livroe/registro/FrmRegistroLivroE.h"
#include "shell/controls/QZ_ComboSelecao.h"
#include "shell/controls/QZ_DateEdit.h"
#include "shell/forms/CondicaoPesquisa.h"
#include "shell/forms/PnlPesquisa.h"
#include "tests/livroe/registro/EntradasLivroE.h"
#include "tests/programa/ProgramaReal.h"

#include <QButtonGroup>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QTabWidget>

#include <algorithm>

namespace {

class RegistroLivroEPrograma : public TProgramaReal {
protected:
    void Escritorio() const
    {
        CartorioDaSede();
        Sql("INSERT INTO ESCREVENTE (CODESCREVENTE, NOME, STATUS, ESCREVENTE, CARGO, CARGO_ZUZADADI) VALUES (1, "
            "'MARIA', 'A', 'S', 'ESCREVENTE', 'ESCREVENTE')");
        Sql("UPDATE PARAMETRO_CARTORIO SET CODESCREVENTE = 1");
        Sql("UPDATE LOCALIDADE SET CODSERVENTIA = '063107' WHERE CODLOCALIDADE = 1");
        Sql("INSERT INTO MODELOLIVROE (CODMODELOLIVROE, DESCRICAO, STATUS, TIPODOCUMENTO) VALUES (7, "
            "'INTERDIÇÃO DE PESSOA MAIOR POR SENTENÇA COM CURADOR', 'A', 'E')");
        Sql("INSERT INTO TIPO_REGSENTENCA (CODREGSENT, DESCRICAO, STATUS, PADRAO, CODMODELOLIVROE) VALUES (40, "
            "'INTERDIÇÃO', 'A', 'N', 7)");
        Sql(QString("INSERT INTO CLIENTE (CODCLIENTE, NOME) VALUES (11, '%1')").arg(Longo("ANTÔNIA", 60)));
        Sql("INSERT INTO SELO_CLASSIFICACAO (IDSELO_CLASSIF, LETRA_SELO, VALOR_SELO) VALUES (2, 'NOR', 1.5)");
        Sql("INSERT INTO ATOS_TJ (ID_ATO, CODIGO_ATO, DESCRICAO, DESCRICAORESUMO, DESCRICAORECIBO, VALOR, "
            "UTILIZA_SELO, POSSUI_FAIXA, STATUS, COR_SELO, IDSELO_CLASSIF) VALUES (2, 209, 'INTERDIÇÃO', "
            "'INTERDIÇÃO', 'RECIBO 209', 40, 'S', 'N', 'A', 'DG', 2)");
        Sql("INSERT INTO SELO_ESTOQUE (ID_SELO, NUMERO, STATUS, LETRAS, COR) VALUES (1, 'NOR00001-001', 'D', 'NOR', "
            "'DG')");
    }
    static QString Longo(const char* p_Inicio, int p_Tamanho)
    {
        QString t = QString::fromUtf8(p_Inicio);
        while (t.size() < p_Tamanho)
            t += QStringLiteral(" DOS SANTOS DE ALBUQUERQUE");
        t.truncate(p_Tamanho);
        return t.trimmed();
    }
};

TEST_F(RegistroLivroEPrograma, TheRibbonOpensTheFormThatSavesALivroEActWithItsSeal)
{
    Escritorio();
    // The acts this database holds, not those an earlier test left in the office's cache.
    TDadosCartorioMemoria::Libera();
    m_Outros = [](QDialog& p_Janela) { return RespondeAto(p_Janela); };
    ASSERT_TRUE(Entra("ADMINISTRADOR", "inicial", "nova senha")) << Textos().join("|").toStdString();
    TCartorio::SeloDigitalAtivo = true;
    Gravador().Limpa();
    auto* f = dynamic_cast<TFrmRegistroLivroE*>(AbreAba("ActnRegistroLivroE"));
    ASSERT_NE(f, nullptr) << Textos().join("|").toStdString();
    EXPECT_EQ(Tag(f), 310);
    EXPECT_FALSE(Textos().contains("Formulário não disponível"));
    Foto(*f, "registro_livroe_consulta");
    ASSERT_TRUE(f->ActnIncluir->isEnabled());
    f->ActnIncluir->trigger();
    ASSERT_EQ(f->go_Operacao, opInclusao) << Textos().join("|").toStdString();
    Foto(*f, "registro_livroe_novo");
    f->cxButtonSelecionar->click();
    f->QZ_ComboDinamico_TipoRegLivroE->SetTexto("40", 0);
    f->QZ_ComboDinamico_TipoRegLivroEExit();
    EXPECT_EQ(CodigoPainel(*f->Comuns[0].Modelo), 7);
    f->PnlPesquisaCliente->MostraDados("11");
    f->QZ_ComboSelecao_Participacao->SetTexto("3", 0);
    f->cxButtonIncluirPart->click();
    Foto(*f, "registro_livroe_livroe");
    Gravador().Limpa();
    f->ActnGravar->trigger();
    TCartorio::SeloDigitalAtivo = false;
    ASSERT_EQ(f->go_Operacao, opConsulta) << Textos().join("|").toStdString();
    EXPECT_EQ(Escalar("SELECT TIPODOCUMENTO || '|' || CODREGSENT || '|' || CODMODELOLIVROE FROM LIVROE").toString(),
              "E|40|7");
    EXPECT_EQ(Escalar("SELECT LIST(CODCLIENTE || ':' || PARTICIPACAO || ':' || SEQUENCIA) FROM CLIENTELIVROE")
                  .toString(),
              "11:3:1");
    const QString matricula = Escalar("SELECT MATRICULA FROM LIVROE").toString();
    EXPECT_TRUE(ValidaMatricula(matricula)) << matricula.toStdString();
    EXPECT_EQ(matricula.mid(6, 2), "01");
    EXPECT_EQ(matricula.mid(14, 1), "7");
    EXPECT_EQ(Escalar("SELECT S.NUMERO FROM LIVROE L JOIN SELO_MOVIMENTO M ON M.ID_MOVIMENTO = L.ID_MOVIMENTO JOIN "
                      "SELO_ESTOQUE S ON S.ID_SELO = M.ID_SELO")
                  .toString()
                  .trimmed(),
              "NOR00001-001");
    // The first administrator is the maker's user: no audit row of the save.
    EXPECT_EQ(Escalar("SELECT COUNT(*) FROM UC_AUDITORIA WHERE TABELA = 'LIVROE'").toInt(), 0);
    EXPECT_TRUE(Textos().contains("Ato gerado com sucesso\r\nSelo utilizado: NOR00001-001"))
        << Textos().join("|").toStdString();
    EXPECT_EQ(f->CDSConsulta().QuantidadeRegistros(), 1);
    EXPECT_EQ(f->CDSParticipantesConsulta.QuantidadeRegistros(), 1);
    Foto(*f, "registro_livroe_gravado");
}

TEST_F(RegistroLivroEPrograma, ANameSearchListsTheWholeListingsRowsThroughTheNamesIndexInOrder)
{
    const char* linhas[] = {
        "INSERT INTO CLIENTE (CODCLIENTE, NOME) VALUES (1, 'PEDRO ALVES')",
        "INSERT INTO CLIENTE (CODCLIENTE, NOME) VALUES (2, 'PEDRO BRAGA')",
        "INSERT INTO CLIENTE (CODCLIENTE, NOME) VALUES (3, 'ANA PEDROSA')",
        // Two participants of one entry.
        "INSERT INTO LIVROE (CODLIVROE, LIVRO, FOLHA, ORDEM, TIPODOCUMENTO) VALUES (1, 1, 1, 1, 'E')",
        "INSERT INTO CLIENTELIVROE (SEQUENCIA, CODLIVROE, CODCLIENTE, PARTICIPACAO, TIPODOCUMENTO) VALUES (1, 1, 2, 3, "
        "'E')",
        "INSERT INTO CLIENTELIVROE (SEQUENCIA, CODLIVROE, CODCLIENTE, PARTICIPACAO, TIPODOCUMENTO) VALUES (2, 1, 3, 4, "
        "'E')",
        // Without participants, with a name of its own from before.
        "INSERT INTO LIVROE (CODLIVROE, NOME, LIVRO, FOLHA, ORDEM, TIPODOCUMENTO) VALUES (2, 'PEDRO ANTIGO', 1, 2, 2, "
        "'N')",
        "INSERT INTO LIVROE (CODLIVROE, LIVRO, FOLHA, ORDEM, TIPODOCUMENTO) VALUES (3, 1, 3, 3, 'O')",
    };
    for (const char* l : linhas)
        Sql(QString::fromUtf8(l));
    // One name shared by many entries.
    Sql("EXECUTE BLOCK AS DECLARE I INTEGER = 10; BEGIN WHILE (I < 160) DO BEGIN INSERT INTO LIVROE (CODLIVROE, "
        "LIVRO, FOLHA, ORDEM, TIPODOCUMENTO) VALUES (:I, 2, :I, :I, 'E'); INSERT INTO CLIENTELIVROE (SEQUENCIA, "
        "CODLIVROE, CODCLIENTE, PARTICIPACAO, TIPODOCUMENTO) VALUES (1, :I, 1, 5, 'E'); I = I + 1; END END");
    CresceLivroE(*NovaConexao());
    ASSERT_TRUE(Entra("ADMINISTRADOR", "inicial", "nova senha")) << Textos().join("|").toStdString();
    auto* f = dynamic_cast<TFrmRegistroLivroE*>(AbreAba("ActnRegistroLivroE"));
    ASSERT_NE(f, nullptr) << Textos().join("|").toStdString();
    const auto campo = [f](const char* p_Coluna) {
        for (int i = 0; i < f->CmbBxCampoPesquisa->count(); ++i) {
            f->CmbBxCampoPesquisa->setCurrentIndex(i);
            f->CmbBxCampoPesquisaChange(f->CmbBxCampoPesquisa);
            if (f->gv_CampoPesquisa == QLatin1String(p_Coluna))
                return true;
        }
        return false;
    };
    auto con = NovaConexao();
    const auto linhasDe = [&con](const QString& p_Sql) {
        QStringList r;
        TComandoFirebird cmd(*con, p_Sql);
        cmd.Abre();
        while (cmd.Proximo())
            r << cmd.Valor(0).toString().trimmed() + QLatin1Char('|') + cmd.Valor(1).toString() + QLatin1Char('|') +
                     cmd.Valor(2).toString().trimmed();
        cmd.Fecha();
        return r;
    };
    const auto lista = [&](const QString& p_Texto, QString& p_Sql) {
        f->LbldEdtPesquisarPorCadastro->setText(p_Texto);
        f->SpdBtnLocalizar->click();
        QApplication::processEvents();
        p_Sql = f->CDSConsulta().TextoComando();
        QStringList r;
        TDataSetMemoria& ds = f->CDSConsulta();
        if (ds.Ativo())
            for (ds.Primeiro(); !ds.Fim(); ds.Proximo())
                r << ds.CampoPorNome("NOME").ComoTexto().trimmed() + QLatin1Char('|') +
                         QString::number(ds.CampoPorNome("CODLIVROE").ComoInteiro()) + QLatin1Char('|') +
                         ds.CampoPorNome("NOME_PARTICIPACAO").ComoTexto().trimmed();
        return r;
    };
    const auto nomes = [](const QStringList& p_Linhas) {
        QStringList r;
        for (const QString& l : p_Linhas)
            r << l.section(QLatin1Char('|'), 0, 0);
        return r;
    };
    const auto ordenadas = [](QStringList p_Linhas) {
        std::sort(p_Linhas.begin(), p_Linhas.end());
        return p_Linhas;
    };

    ASSERT_TRUE(campo("NOME"));
    const struct {
        const char* texto;
        int linhas;  // the rows the first page lists
    } buscas[] = {
        {"PEDRO ALVES", 100}, {"PEDRO", 100}, {"PEDRO B", 1}, {"ANA PEDROSA", 1}, {"PESSOA 2999", 1},
        {"%PEDRO", 100},      {"%BRAGA", 1},  {"PEDRO ANTIGO", 0}, {"ZZZ", 0},
    };
    for (const auto& b : buscas) {
        const QString texto = QString::fromUtf8(b.texto);
        SCOPED_TRACE(texto.toStdString());
        QString sql;
        const QStringList janela = lista(texto, sql);
        EXPECT_EQ(janela.size(), b.linhas);
        ASSERT_TRUE(sql.contains(QStringLiteral(" FROM VW_CONSULTA_LIVROE_NOME "))) << sql.toStdString();
        // The same statement over the whole listing, entries without participants included.
        QString todas = sql;
        todas.replace(QStringLiteral(" FROM VW_CONSULTA_LIVROE_NOME "), QStringLiteral(" FROM VW_CONSULTA_LIVROE "));
        todas.replace(QRegularExpression(QStringLiteral("^SELECT\\s+FIRST\\s+\\d+\\s+NOME,\\s+CPF,\\s+NOME_PARTICIPACAO,")),
                      QStringLiteral("SELECT FIRST %1 NOME, CODLIVROE, NOME_PARTICIPACAO, CPF,").arg(PAGINA_PESQUISA));
        ASSERT_TRUE(todas.startsWith(QStringLiteral("SELECT FIRST"))) << todas.toStdString();
        const QStringList esperadas = linhasDe(todas);
        EXPECT_EQ(nomes(janela), nomes(esperadas));
        // Ties of one name may come in either order; the rows are the same.
        if (b.linhas < PAGINA_PESQUISA) {
            EXPECT_EQ(ordenadas(janela), ordenadas(esperadas));
        }
        if (!texto.startsWith(QLatin1Char('%'))) {
            const QString plano = BancoTeste::Plano(*con, sql);
            EXPECT_TRUE(plano.contains(QStringLiteral("ORDER IX_CLIENTE_NOME"))) << plano.toStdString();
            EXPECT_FALSE(plano.contains(QStringLiteral("SORT"))) << plano.toStdString();
            EXPECT_FALSE(plano.contains(QStringLiteral("NATURAL"))) << plano.toStdString();
        }
    }
    // A search by another field reads the whole listing, entries without participants too.
    ASSERT_TRUE(campo("LIVRO"));
    QString sql;
    const QStringList livro = lista(QStringLiteral("1"), sql);
    EXPECT_TRUE(sql.contains(QStringLiteral(" FROM VW_CONSULTA_LIVROE "))) << sql.toStdString();
    EXPECT_EQ(ordenadas(livro), QStringList({"ANA PEDROSA|1|CURADOR(A)", "PEDRO BRAGA|1|INTERDITADO(A)", "|2|---", "|3|---"}));
    // The whole list, then a name again.
    ASSERT_TRUE(campo("NOME"));
    EXPECT_EQ(lista(QStringLiteral("PEDRO B"), sql), QStringList({"PEDRO BRAGA|1|INTERDITADO(A)"}));
}

// Every field the form offers that lies in the entry or its participants, on
// a listing of 5,000 entries with their statistics and entries without
// participants: the first page holds exactly what the same condition on the
// tables finds (as many rows, up to the page), and neither the entries nor
// the participants nor the persons are read whole. The names of the entry's
// model, judge and city lie in tables the listing joins outside the entry.
TEST_F(RegistroLivroEPrograma, EachOfferedFieldOfTheEntryFindsItsRowsThroughAnIndex)
{
    Sql("EXECUTE BLOCK AS DECLARE I INTEGER = 1000; BEGIN WHILE (I < 6000) DO BEGIN "
        "INSERT INTO CLIENTE (CODCLIENTE, NOME, TIPOCLIENTE, CPF) VALUES (:I, 'PESSOA ' || :I, 'F', LPAD(:I, 11, '0')); "
        "INSERT INTO LIVROE (CODLIVROE, LIVRO, FOLHA, ORDEM, FRENTEVERSO, TIPODOCUMENTO, DATAREGISTRO, MATRICULA, "
        "NUMEROAUTOS, DATASENTENCA, DATADOCUMENTO, HORADOCUMENTO, ENVIADO_SIRC, GRATUIDADE, NOVONOMENOIVO, "
        "NOVONOMENOIVA, ALTERADO_SIRC) VALUES (:I, :I / 300, MOD(:I, 300), :I, IIF(MOD(:I, 2) = 0, 'F', 'V'), "
        "IIF(MOD(:I, 4) = 0, 'E', IIF(MOD(:I, 4) = 1, 'N', IIF(MOD(:I, 4) = 2, 'C', 'O'))), "
        "DATEADD(:I / 5 DAY TO DATE '2000-01-01'), LPAD(:I, 32, '0'), 'AUTOS ' || :I, "
        "DATEADD(:I / 7 DAY TO DATE '2001-01-01'), DATEADD(:I / 3 DAY TO DATE '2002-01-01'), "
        "DATEADD(MOD(:I, 1440) MINUTE TO TIME '00:00:00'), DATEADD(:I / 9 DAY TO DATE '2003-01-01'), "
        "IIF(MOD(:I, 3) = 0, 'S', 'N'), 'NOIVO ' || :I, 'NOIVA ' || :I, IIF(MOD(:I, 3) = 0, 'S', 'N')); "
        "IF (MOD(:I, 50) <> 0) THEN INSERT INTO CLIENTELIVROE (SEQUENCIA, CODLIVROE, CODCLIENTE, PARTICIPACAO, "
        "TIPODOCUMENTO) VALUES (1, :I, :I, IIF(MOD(:I, 5) = 0, 4, 3), 'E'); I = I + 1; END END");
    BancoTeste::AtualizaEstatisticas(*NovaConexao(), {"LIVROE", "CLIENTE", "CLIENTELIVROE"});
    ASSERT_TRUE(Entra("ADMINISTRADOR", "inicial", "nova senha")) << Textos().join("|").toStdString();
    auto* f = dynamic_cast<TFrmRegistroLivroE*>(AbreAba("ActnRegistroLivroE"));
    ASSERT_NE(f, nullptr) << Textos().join("|").toStdString();
    // Entry 1234: book 4, page 34, a wedding, its dates 246, 176 and 411 days
    // into 2000, 2001 and 2002, its hour 20:34.
    const struct {
        const char* coluna;
        const char* texto;
        const char* condicao;  // the same on the tables
    } casos[] = {
        {"NOME", "PESSOA 1234", "CLI.NOME STARTING WITH 'PESSOA 1234'"},
        {"CPF", "00000001234", "CLI.CPF STARTING WITH '00000001234'"},
        {"CODCLIENTE", "1234", "P.CODCLIENTE = 1234"},
        {"NOME_PARTICIPACAO", "CURADOR", "P.PARTICIPACAO = 4"},
        {"NOME_PARTICIPACAO", "---", "P.CODLIVROE IS NULL"},
        {"LIVRO", "4", "E.LIVRO = 4"},
        {"FOLHA", "34", "E.FOLHA = 34"},
        {"ORDEM", "1234", "E.ORDEM = 1234"},
        {"CODLIVROE", "1234", "E.CODLIVROE = 1234"},
        {"FRENTEVERSO", "V", "E.FRENTEVERSO = 'V'"},
        {"DATAREGISTRO", "03/09/2000", "E.DATAREGISTRO = '2000-09-03'"},
        {"MATRICULA", "00000000000000000000000000001234", "E.MATRICULA = LPAD(1234, 32, '0')"},
        {"TIPOREGISTRO", "CASAMENTO", "E.TIPODOCUMENTO = 'C'"},
        {"DATADOCUMENTO", "16/02/2003", "E.DATADOCUMENTO = '2003-02-16'"},
        {"HORADOCUMENTO", "20:34", "E.HORADOCUMENTO = '20:34:00'"},
        {"GRATUIDADE", "S", "E.GRATUIDADE = 'S'"},
        {"NUMEROAUTOS", "AUTOS 1234", "E.NUMEROAUTOS STARTING WITH 'AUTOS 1234'"},
        {"DATASENTENCA", "26/06/2001", "E.DATASENTENCA = '2001-06-26'"},
        {"NOVONOMENOIVO", "NOIVO 1234", "E.NOVONOMENOIVO STARTING WITH 'NOIVO 1234'"},
        {"NOVONOMENOIVA", "NOIVA 1234", "E.NOVONOMENOIVA STARTING WITH 'NOIVA 1234'"},
        {"ENVIADO_SIRC", "17/05/2003", "E.ENVIADO_SIRC = '2003-05-17'"},
        {"ALTERADO_SIRC", "S", "E.ALTERADO_SIRC = 'S'"},
    };
    const auto pesquisa = [f](const char* p_Coluna, const char* p_Texto) {
        bool achou = false;
        for (int i = 0; i < f->CmbBxCampoPesquisa->count() && !achou; ++i) {
            f->CmbBxCampoPesquisa->setCurrentIndex(i);
            f->CmbBxCampoPesquisaChange(f->CmbBxCampoPesquisa);
            achou = f->gv_CampoPesquisa == QLatin1String(p_Coluna);
        }
        if (achou) {
            f->LbldEdtPesquisarPorCadastro->setText(QString::fromUtf8(p_Texto));
            Gravador().Limpa();
            f->SpdBtnLocalizar->click();
            for (int i = 0; i < 3; ++i)
                QApplication::processEvents();
        }
        return achou;
    };
    auto con = NovaConexao();
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.coluna) + " " + c.texto);
        ASSERT_TRUE(pesquisa(c.coluna, c.texto));
        const QString sql = f->CDSConsulta().TextoComando();
        QSet<int> esperadas;
        {
            TComandoFirebird cmd(*con, QStringLiteral("SELECT DISTINCT E.CODLIVROE FROM LIVROE E LEFT JOIN "
                                                      "CLIENTELIVROE P ON (P.CODLIVROE = E.CODLIVROE) LEFT JOIN "
                                                      "CLIENTE CLI ON (CLI.CODCLIENTE = P.CODCLIENTE) WHERE ") +
                                           QString::fromUtf8(c.condicao));
            cmd.Abre();
            while (cmd.Proximo())
                esperadas << cmd.Valor(0).toInt();
            cmd.Fecha();
        }
        ASSERT_FALSE(esperadas.isEmpty());
        TDataSetMemoria& ds = f->CDSConsulta();
        ASSERT_TRUE(ds.Ativo()) << sql.toStdString() << " " << Textos().join("|").toStdString();
        QSet<int> achadas;
        const int codigo = ds.CampoPorNome("CODLIVROE").Indice();
        for (int l = 0; l < ds.QuantidadeRegistros(); ++l)
            achadas << ds.ValorEm(l, codigo).toInt();
        EXPECT_EQ(ds.QuantidadeRegistros(), std::min<qsizetype>(esperadas.size(), PAGINA_PESQUISA)) << sql.toStdString();
        EXPECT_TRUE(esperadas.contains(achadas)) << sql.toStdString();
        // The role of no participant is the entries that have none, which
        // no index lists: those alone are read whole.
        if (qstrcmp(c.texto, "---") == 0)
            continue;
        const QString plano = BancoTeste::Plano(*con, sql);
        EXPECT_FALSE(plano.contains(QRegularExpression(QStringLiteral("\\b(E|P|CLI) NATURAL"))))
            << sql.toStdString() << "\n" << plano.toStdString();
    }
    // On the last row of a whole page the clerk searches again: the row is
    // put back at the new page's end, which brings the search's further rows
    // once its first page is in place.
    ASSERT_TRUE(pesquisa("NOME_PARTICIPACAO", "---"));
    ASSERT_EQ(f->CDSConsulta().QuantidadeRegistros(), 100);
    f->CDSConsulta().Ultimo();
    ASSERT_TRUE(pesquisa("LIVRO", "4"));
    EXPECT_EQ(f->CDSConsulta().QuantidadeRegistros(), 300);
    EXPECT_EQ(f->CDSConsulta().NumeroRegistro(), 100);
}

}  // namespace
