/*
 * Checks the in-memory cache of acts, clerks, localities, nationalities and cities against rows
 * seeded in a test database. SetUp writes the same rows before a test first asks for the
 * singleton, so the load finds them, while rows added afterwards stay unseen. The tests then go
 * through lookups, combo boxes and a search panel, with an eye on what a miss leaves untouched.
 * The last test differs: it reads a text file from the server folder at the moment of the call.
 */
#include "acts/memoria/DadosCartorioMemoria.h"
#include "acts/tabela/Atos_TJCTR.h"
#include "core/state/InfoConexao.h"
#include "shell/controls/QZ_ComboSelecao.h"
#include "tests/acts/ComBancoAtos.h"

#include <QComboBox>
#include <QFile>
#include <QStringEncoder>

#include <gtest/gtest.h>

namespace {

// Joins label and data into one string per item, such as "214 - CERTIDAO #214", so a single list
// comparison catches a wrong text, code or order.
QStringList Itens(const QComboBox& p_Combo)
{
    QStringList itens;
    for (int i = 0; i < p_Combo.count(); ++i)
        itens << p_Combo.itemText(i) + QStringLiteral(" #") + p_Combo.itemData(i).toString();
    return itens;
}

// Acts whose codes lie inside "214" and "501, 502" as text, beside the
// acts themselves; clerks, localities, nationalities and cities.
class DadosCartorioMemoriaTest : public TTesteAtosComBanco {
protected:
    void SetUp() override
    {
        TTesteAtosComBanco::SetUp();
        SeloClassificacao(3, "CRC", "2.35");
        // The rows go in out of code order. Class 3 ties an act to the CRC seal at 2.35, while
        // class 0 leaves 501 without a seal.
        const struct {
            int codigo;
            const char* resumo;
            int classe;
        } atos[] = {{502, "REGISTRO TD SEM VALOR", 3}, {1, "ATO UM", 3}, {2, "ATO DOIS", 3}, {4, "ATO QUATRO", 3},
                    {14, "ATO QUATORZE", 3}, {21, "ATO VINTE E UM", 3}, {50, "ATO CINQUENTA", 3},
                    {214, "CERTIDAO", 3}, {501, "REGISTRO TD", 0}};
        // Ids follow the insertion order: 502 gets 10, 1 gets 11, 214 gets 17 and 501 gets 18. The
        // tests below hard-code 10, 17 and 18, so inserting a row in the middle of the table would
        // break them.
        int id = 10;
        for (const auto& a : atos)
            Ato(id++, a.codigo, QString::fromLatin1(a.resumo), "12.5", a.classe);
        // MARIA and CARLOS are active and sign, ANA is inactive, and BRUNO is active with
        // ESCREVENTE = 'N'. CARGO and CARGO_ZUZADADI differ for MARIA and CARLOS, so a combo's
        // text shows which column it was built from.
        Sql(QStringLiteral("INSERT INTO ESCREVENTE (CODESCREVENTE, NOME, STATUS, ESCREVENTE, CARGO, CARGO_ZUZADADI) "
                           "VALUES (1, 'MARIA', 'A', 'S', 'Tabeliã', 'Oficiala')"));
        Sql(QStringLiteral("INSERT INTO ESCREVENTE (CODESCREVENTE, NOME, STATUS, ESCREVENTE, CARGO, CARGO_ZUZADADI) "
                           "VALUES (2, 'ANA', 'I', 'S', 'Escrevente', 'Escrevente')"));
        Sql(QStringLiteral("INSERT INTO ESCREVENTE (CODESCREVENTE, NOME, STATUS, ESCREVENTE, CARGO, CARGO_ZUZADADI) "
                           "VALUES (3, 'BRUNO', 'A', 'N', 'Auxiliar', 'Auxiliar')"));
        Sql(QStringLiteral("INSERT INTO ESCREVENTE (CODESCREVENTE, NOME, STATUS, ESCREVENTE, CARGO, CARGO_ZUZADADI) "
                           "VALUES (4, 'CARLOS', 'A', 'S', 'Substituto', 'Oficial Substituto')"));
        Sql(QStringLiteral("UPDATE LOCALIDADE SET DATA_INCORPORACAO = '2001-02-03', CODSERVENTIA = ' 0631 ' "
                           "WHERE CODLOCALIDADE = 1"));
        Sql(QStringLiteral("INSERT INTO NACIONALIDADE (CODNACAO, NACIONALIDADE) VALUES (1, 'BRASILEIRA')"));
        Sql(QStringLiteral("INSERT INTO CIDADE (CODCIDADE, CIDADE, ESTADO, CODIBGE, PAIS) VALUES "
                           "(1, 'Campo Grande', 'MS', '5002704', 'BRASIL')"));
        Sql(QStringLiteral("INSERT INTO CIDADE (CODCIDADE, CIDADE, ESTADO, CODIBGE, PAIS) VALUES "
                           "(2, 'São Gabriel do Oeste', 'MS', '5007695', 'BRASIL')"));
        // The blanks around name, state and country must be trimmed on the way out: this row has
        // to appear as "Corumbá - MS".
        Sql(QStringLiteral("INSERT INTO CIDADE (CODCIDADE, CIDADE, ESTADO, CODIBGE, PAIS) VALUES "
                           "(3, 'Corumbá ', 'MS ', '5003207', ' BRASIL')"));
    }
    TDadosCartorioMemoria& Memoria() { return *TDadosCartorioMemoria::GetInstance(); }
};

TEST_F(DadosCartorioMemoriaTest, CarregaUmaVezEOrdenaComoAsConsultas)
{
    TDadosCartorioMemoria* memoria = TDadosCartorioMemoria::GetInstance();
    QList<int> codigos;
    for (const TMemoryAtosTJ& a : memoria->ListaAtosTJ())
        codigos << a.CODIGO_ATO;
    // The order is numeric by code, neither by insertion (502 went in first) nor by text, where 14
    // would come before 2.
    EXPECT_EQ(codigos, (QList<int>{1, 2, 4, 14, 21, 50, 214, 501, 502}));
    ASSERT_EQ(memoria->ListaEscreventes().size(), 3u);  // the inactive clerk is not kept
    // BRUNO is kept although he does not sign; that filter acts only when a combo is filled. He
    // comes first because the list runs by name.
    EXPECT_EQ(memoria->ListaEscreventes()[0].NOME, QStringLiteral("BRUNO"));

    // Rows written after the load are seen only at the next start.
    Ato(99, 999, QStringLiteral("NOVO"), "1");
    EXPECT_EQ(TDadosCartorioMemoria::GetInstance(), memoria);
    EXPECT_EQ(memoria->ListaAtosTJ().size(), 9u);
    TAtos_TJCTR ato;
    EXPECT_FALSE(memoria->LocalizaRegistroAtoTJ(ato, 999));
}

TEST_F(DadosCartorioMemoriaTest, AtoSemClasseDeSeloFicaSemLetraEValor)
{
    EXPECT_EQ(Memoria().AtosTJ_LetraSelo(501), QString());
    EXPECT_EQ(Memoria().AtosTJ_ValorSelo(501), Currency());
    EXPECT_EQ(Memoria().AtosTJ_LetraSelo(502), QStringLiteral("CRC"));
    // The raw amount carries four decimals, so 2.35 is 23500.
    EXPECT_EQ(Memoria().AtosTJ_ValorSelo(502), Currency::DeBruto(23500));
    // An unknown code gives the same zero as an act without a seal, so the value alone cannot tell
    // the two apart.
    EXPECT_EQ(Memoria().AtosTJ_ValorSelo(777), Currency());
}

TEST_F(DadosCartorioMemoriaTest, LocalizaAtoCopiaValoresEDeixaORestoDoObjeto)
{
    TAtos_TJCTR ato;
    // DESCRICAO and STATUS are preset as markers: the lookup must fill its own fields and leave
    // these two as the form had them.
    ato.DESCRICAO = QStringLiteral("DO FORMULÁRIO");
    ato.STATUS = QStringLiteral("X");
    ASSERT_TRUE(Memoria().LocalizaRegistroAtoTJ(ato, 214));
    EXPECT_EQ(ato.ID_ATO, 17);
    EXPECT_EQ(ato.VALOR, Currency::DeBruto(125000));
    EXPECT_EQ(ato.LETRA_SELO, QStringLiteral("CRC"));
    EXPECT_EQ(ato.DESCRICAORECIBO, QStringLiteral("RECIBO 214"));
    EXPECT_EQ(ato.DESCRICAO, QStringLiteral("DO FORMULÁRIO"));
    EXPECT_EQ(ato.STATUS, QStringLiteral("X"));

    TAtos_TJCTR porId;
    // The lookup by id fills fewer fields than the one by code: the receipt text survives here,
    // whereas above it was replaced by "RECIBO 214".
    porId.DESCRICAORECIBO = QStringLiteral("MANTIDO");
    ASSERT_TRUE(Memoria().LocalizaRegistroAtoTJ_ID_ATO(porId, 18));
    EXPECT_EQ(porId.CODIGO_ATO, 501);
    EXPECT_EQ(porId.DESCRICAORECIBO, QStringLiteral("MANTIDO"));

    TAtos_TJCTR nada;
    nada.VALOR = Currency::DeInteiro(3);
    EXPECT_FALSE(Memoria().LocalizaRegistroAtoTJ(nada, 215));
    // 1 is the code of ATO UM but nobody's id, since ids start at 10; a lookup that mixed up the
    // two keys would find something here.
    EXPECT_FALSE(Memoria().LocalizaRegistroAtoTJ_ID_ATO(nada, 1));
    EXPECT_EQ(nada.VALOR, Currency::DeInteiro(3));
}

TEST_F(DadosCartorioMemoriaTest, ComboDeAtosOfereceSoOsCodigosDaLista)
{
    QComboBox combo;
    struct Caso {
        const char* lista;
        const char* padrao;
        QStringList itens;
        // Expected row: 0 is the placeholder. With "501, 502" the default 502 gives row 2, while
        // 214 is not on offer and falls back to 0.
        int selecionado;
    } casos[] = {
        {"214", "", {"<Selecione> #-1", "214 - CERTIDAO #214"}, 0},
        {"501, 502", "502", {"<Selecione> #-1", "501 - REGISTRO TD #501", "502 - REGISTRO TD SEM VALOR #502"}, 2},
        {"501, 502", "214", {"<Selecione> #-1", "501 - REGISTRO TD #501", "502 - REGISTRO TD SEM VALOR #502"}, 0},
        {"", "", {"<Selecione> #-1"}, 0},
    };
    // One combo serves all the cases, so each reload must also clear the items of the case before.
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.lista);
        Memoria().CarregaAtosTJComboBox(combo, QString::fromLatin1(c.lista), QStringLiteral("<Selecione>"), true,
                                        QString::fromLatin1(c.padrao));
        EXPECT_EQ(Itens(combo), c.itens);
        EXPECT_EQ(combo.currentIndex(), c.selecionado);
    }
    // Already filled and not to be reloaded: only the first item is selected.
    combo.setCurrentIndex(1);
    // The last case left only the placeholder, so the index 1 set above is out of range and Qt
    // deselects everything. The call has to bring back row 0 without adding 214.
    Memoria().CarregaAtosTJComboBox(combo, QStringLiteral("214"), QStringLiteral("<Selecione>"), false);
    EXPECT_EQ(combo.count(), 1);
    EXPECT_EQ(combo.currentIndex(), 0);
}

TEST_F(DadosCartorioMemoriaTest, ComboSelecaoDeAtosLevaOIdDoAto)
{
    QWidget pagina;
    TQZ_ComboSelecao combo(&pagina);
    Memoria().CarregaAtosQZ_ComboSelecao(combo, QStringLiteral("501, 502"), QStringLiteral("-1 | <Selecione>"), true);
    // The part before the bar is the act's id, not its code. The order still follows the code,
    // although the ids run the other way (18, then 10).
    EXPECT_EQ(combo.Values(), (QStringList{"-1 | <Selecione>", "18 | 501 - REGISTRO TD",
                                           "10 | 502 - REGISTRO TD SEM VALOR"}));
    // Without a reload a filled list keeps its three lines and 214 is ignored. The reload below
    // has a blank first line, so no placeholder is added.
    Memoria().CarregaAtosQZ_ComboSelecao(combo, QStringLiteral("214"), QString(), false);
    EXPECT_EQ(combo.Values().size(), 3);
    Memoria().CarregaAtosQZ_ComboSelecao(combo, QStringLiteral("214"), QString(), true);
    EXPECT_EQ(combo.Values(), (QStringList{"17 | 214 - CERTIDAO"}));
}

TEST_F(DadosCartorioMemoriaTest, EscreventesSoOsAtivosQueAssinam)
{
    QComboBox combo;
    // The civil registry takes the job title from CARGO_ZUZADADI, the notary's office from CARGO.
    Memoria().CarregaEscreventesComboBox(combo, tcRegistroCivil, QStringLiteral("<Selecione>"), true);
    EXPECT_EQ(Itens(combo), (QStringList{"<Selecione> #-1", "CARLOS - Oficial Substituto #4", "MARIA - Oficiala #1"}));
    Memoria().CarregaEscreventesComboBox(combo, tcTabelionato, QStringLiteral("<Selecione>"), true);
    EXPECT_EQ(Itens(combo), (QStringList{"<Selecione> #-1", "CARLOS - Substituto #4", "MARIA - Tabeliã #1"}));
    EXPECT_EQ(combo.currentIndex(), 0);
}

TEST_F(DadosCartorioMemoriaTest, PainelDePesquisaPreenchidoDaMemoria)
{
    const TRetornoPesquisaMemoria antes{"x", "x", "x", "x", "x", "x", "x", "x"};
    struct Caso {
        TMemoryTabela tabela;
        const char* codigo;
        bool achou;
        // An "x" that remains marks a field the table does not fill: a nationality fills five, a
        // locality seven and a city all eight. A miss must leave all of them.
        TRetornoPesquisaMemoria depois;
    } casos[] = {
        {tmtCidade, "3", true, {"3", "Corumbá - MS", "3", "Corumbá", "3", "MS", "BRASIL", "5003207"}},
        {tmtLocalidadeRegistro, "1", true, {"1", "SEDE", "1", "SEDE", "1", "03/02/2001", "0631", "x"}},
        {tmtNacionalidade, "1", true, {"1", "BRASILEIRA", "1", "BRASILEIRA", "1", "x", "x", "x"}},
        {tmtCidade, "0", false, antes},
        {tmtCidade, "", false, antes},
        {tmtCidade, "abc", false, antes},
        {tmtCidade, "9", false, antes},
        {tmtNacionalidade, "-1", false, antes},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.codigo) + " em " + std::to_string(int(c.tabela)));
        TRetornoPesquisaMemoria painel = antes;
        EXPECT_EQ(Memoria().MostraDados_TabMemory(c.tabela, QString::fromLatin1(c.codigo), painel), c.achou);
        // Flattens the panel to a string list, which can be compared and printed as a whole when a
        // case fails.
        const auto campos = [](const TRetornoPesquisaMemoria& p) {
            return QStringList{p.PesquisaComboEdit, p.PesquisaStaticText, p.Result_Primary_Key1, p.RetornoCampo1,
                               p.RetornoCampo2, p.RetornoCampo3, p.RetornoCampo4, p.RetornoCampo5};
        };
        EXPECT_EQ(campos(painel), campos(c.depois));
    }
}

TEST_F(DadosCartorioMemoriaTest, CodigoDaCidadePeloNomeSemAcentos)
{
    const struct {
        const char* cidade;
        const char* estado;
        int codigo;
    } casos[] = {
        {"São Gabriel do Oeste", "MS", 2}, {"Sao Gabriel do Oeste", "MS", 2},
        {"SAO GABRIEL DO OESTE", "MS", 0},  // case counts
        {"Campo Grande", "SP", 0},          {"Campo Grande", "MS", 1}, {"Cuiabá", "MT", 0},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.cidade);
        // The city needs fromUtf8 because of its accents; read as Latin-1, each accented letter
        // would become two characters and match nothing.
        EXPECT_EQ(Memoria().RetornaCodCidade_TabMemory(QString::fromUtf8(c.cidade), QString::fromLatin1(c.estado)),
                  c.codigo);
    }
}

TEST_F(DadosCartorioMemoriaTest, ServentiaDaLocalidade)
{
    QString serventia = QStringLiteral("velha");
    TDateTime data(5.0);
    Memoria().RetornaCodServentiaLocalidade(7, serventia, data);
    // On a miss the old text is emptied but the date keeps its 5.0, so a caller must not take the
    // date as proof of a hit.
    EXPECT_EQ(serventia, QString());
    EXPECT_EQ(data.Valor(), 5.0);
    Memoria().RetornaCodServentiaLocalidade(1, serventia, data);
    EXPECT_EQ(serventia, QStringLiteral("0631"));
    EXPECT_EQ(data.Data(), QDate(2001, 2, 3));
}

}  // namespace

// The cache's local lists are the files of the file-server folder, read when
// asked for.
TEST_F(DadosCartorioMemoriaTest, ListasLocaisSaoOsArquivosDaPastaDoServidor)
{
    // PastaSistema is static and shared by the whole process, so the old folder is put back at the
    // end.
    const QString pastaAntes = TInfoConexao::PastaSistema;
    TInfoConexao::PastaSistema = Pasta();
    QFile arquivo(Pasta() + QStringLiteral("MEDICOS_CRM.txt"));
    ASSERT_TRUE(arquivo.open(QIODevice::WriteOnly));
    arquivo.write(QStringEncoder(QStringConverter::Latin1).encode(QStringLiteral("JOSÉ DA SILVA|CRM 77\r\n")));
    // Closing flushes the buffered line to disk; the cache opens the file by itself and could
    // otherwise read it empty.
    arquivo.close();
    TDadosCartorioMemoria* cache = TDadosCartorioMemoria::GetInstance();
    EXPECT_TRUE(cache->ListasLocais().ListaMedicos.Itens().empty());
    EXPECT_EQ(cache->ListasLocais().CarregaMedicos(), QStringList{QStringLiteral("JOSÉ DA SILVA")});
    // The index refers to the list filled by CarregaMedicos, so the load must come first.
    EXPECT_EQ(cache->ListasLocais().RetornaCRMMedido(0), QStringLiteral("CRM 77"));
    TInfoConexao::PastaSistema = pastaAntes;
}
