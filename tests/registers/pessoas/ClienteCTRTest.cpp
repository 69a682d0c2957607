// Persons and companies with their representatives on a real embedded database.
#include "core/base/Texto.h"
#include "core/data/FbCliente.h"
#include "registers/pessoas/ClienteCTR.h"
#include "tests/registers/ComBancoRegistros.h"

#include <gtest/gtest.h>

namespace {

// Each test runs on the base fixture's database, extended with two roles. Tests build a record
// with Pessoa, save it and read the stored row back with Linha, so the assertions look at what
// reached the table and not at the object in memory.
class ClienteCTRTest : public TTesteRegistros {
protected:
    void SetUp() override
    {
        TTesteRegistros::SetUp();
        // The roles differ in their PROCURADOR flag, which is the last part of each line from
        // Representantes_Cliente. A change from role 1 to role 2 therefore shows twice there:
        // "SÓCIO|N" turns into "PROCURADOR|S".
        Sql("INSERT INTO FUNCAO (CODFUNCAO, DESCRICAO, PROCURADOR) VALUES (1, 'SÓCIO', 'N')");
        Sql("INSERT INTO FUNCAO (CODFUNCAO, DESCRICAO, PROCURADOR) VALUES (2, 'PROCURADOR', 'S')");
    }
    static std::unique_ptr<TClienteCTR> Pessoa(const QString& p_Nome)
    {
        auto c = TClienteCTR::NovoRegistro();
        // NovoRegistro already proposes a number, but the record leaves here with -1, and the save
        // puts the real code into the object. With the generator at 10, a saved company goes from
        // -1 to 11.
        c->CODCLIENTE = -1;
        c->NOME = p_Nome;
        return c;
    }
    // Columns of one stored row joined by "|"; NULL as "<nulo>".
    QString Linha(int p_Codigo, const QString& p_Colunas) const
    {
        // The column list is spliced in as SQL text, so it may hold expressions as well as names:
        // "NOME_FONETICO IS NOT NULL" comes back as "true".
        return TTesteRegistros::Linha("SELECT " + p_Colunas + " FROM CLIENTE WHERE CODCLIENTE = " + QString::number(p_Codigo));
    }
};

TEST_F(ClienteCTRTest, EachSaveStoresTheNormalisedRow)
{
    // Person 90 really exists, so where CODCLIENTE_1 is stored as NULL below, the save dropped a
    // valid link and did not merely reject a dangling one.
    Sql("INSERT INTO CLIENTE (CODCLIENTE, NOME) VALUES (90, 'CÔNJUGE')");
    // The name serves both as the stored NOME and as the trace label. The function alters the new
    // record before the save; the last two members are the select list and the row expected from
    // it.
    struct Caso {
        const char* nome;
        std::function<void(TClienteCTR&)> preenche;
        const char* colunas;
        const char* gravado;
    };
    // In the first case a phone of blanks only becomes NULL, while the eight digits of "33214567"
    // get one leading blank to fill nine places.
    const Caso casos[] = {
        {"TELEFONES", [](TClienteCTR& c) { c.TELEFONE1 = "  "; c.TELEFONE2 = "33214567"; },
         "TELEFONE1, TELEFONE2", "<nulo>| 33214567"},
        {"RG ESTRUTURADO", [](TClienteCTR& c) {
             // Once number, issuing body and state are all given, the free-text IDENTIDADE is
             // dropped, so a row doesn't keep two versions of the same document.
             c.IDENTIDADE = "123 SSP";
             c.RG_NUMERO = "5172093";
             c.RG_SIGLAORGAO = "SSP";
             c.RG_UF = "MS";
         },
         "IDENTIDADE, RG_NUMERO, RG_SIGLAORGAO, RG_UF", "<nulo>|5172093|SSP|MS"},
        {"EMPRESA LTDA", [](TClienteCTR& c) {
             // For a company the personal fields are emptied even when filled with valid values.
             // The spouse address flag falls back to "N" instead of NULL, and the CNPJ loses its
             // outer blanks. The two zero codes are not read back: the save only has to succeed
             // with them.
             c.TIPOCLIENTE = "J";
             c.CPF = "52998224725";
             c.SEXO = "F";
             c.ESTADOCIVIL = "C";
             c.CODCLIENTE_1 = 90;
             c.CODNACAO = 0;
             c.CODCIDADE_1 = 0;
             c.MESMOENDERECOCONJUGE = "S";
             c.CNPJ = " 11222333000181 ";
         },
         "CPF, SEXO, ESTADOCIVIL, CODCLIENTE_1, MESMOENDERECOCONJUGE, CNPJ", "<nulo>|<nulo>|<nulo>|<nulo>|N|11222333000181"},
        {"VIÚVA", [](TClienteCTR& c) {
             // A widow keeps her civil status but loses the link to the spouse and the shared
             // address flag. The next case sets the same link and flag with status "C" and keeps
             // both, so the status decides.
             c.ESTADOCIVIL = "V";
             c.CODCLIENTE_1 = 90;
             c.MESMOENDERECOCONJUGE = "S";
         },
         "ESTADOCIVIL, CODCLIENTE_1, MESMOENDERECOCONJUGE", "V|<nulo>|N"},
        {"CASADA", [](TClienteCTR& c) {
             c.ESTADOCIVIL = "C";
             c.CODCLIENTE_1 = 90;
             c.MESMOENDERECOCONJUGE = "S";
             // This record is a person, so the CNPJ is cleared, mirroring the CPF cleared for the
             // company above.
             c.CNPJ = "11222333000181";
             c.DATANASCIMENTO = TDateTime::DeData(QDate(1980, 3, 5));
         },
         "ESTADOCIVIL, CODCLIENTE_1, MESMOENDERECOCONJUGE, CNPJ, DATANASCIMENTO", "C|90|S|<nulo>|1980-03-05"},
        {"  JOSÉ D'ÁVILA  ", [](TClienteCTR& c) { c.CPF = "52998224725"; }, "NOME, CPF, NOME_FONETICO IS NOT NULL",
         "JOSÉ D'ÁVILA|52998224725|true"},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.nome);
        // Messages pile up in the recorder, so without this reset the isEmpty check would also
        // judge the earlier cases.
        Gravador().Limpa();
        auto c = Pessoa(k.nome);
        k.preenche(*c);
        ASSERT_TRUE(Grava(*c));
        EXPECT_TRUE(Gravador().mensagens.isEmpty());
        EXPECT_EQ(Linha(c->CODCLIENTE, k.colunas), k.gravado);
    }
    // Found again by its name, apostrophe and all; a CPF holding an apostrophe finds nothing.
    EXPECT_EQ(Escalar("SELECT COUNT(*) FROM CLIENTE WHERE NOME = " + QuotedStr("JOSÉ D'ÁVILA")).toInt(), 1);
    QString nome;
    // Pasted raw between quotes, this value would turn the condition into '5299' OR ''='', true
    // for each row, and a code would come back. The 0 shows that it is compared as one plain
    // value.
    EXPECT_EQ(m_Cliente->CPFDuplicado("CLIENTE", "5299' OR ''='", nome), 0);
    // The company case was given this same CPF but stored NULL, which leaves JOSÉ as the only
    // holder and makes the returned name unambiguous.
    EXPECT_GT(m_Cliente->CPFDuplicado("CLIENTE", "52998224725", nome), 0);
    EXPECT_EQ(nome, "JOSÉ D'ÁVILA");
}

TEST_F(ClienteCTRTest, BadDocumentsStopTheSaveWithTheirMessages)
{
    // A message number of 0 goes with a message known by its text alone. A null text means that
    // only the number is compared.
    struct Caso {
        const char* nome;
        std::function<void(TClienteCTR&)> preenche;
        int mensagem;
        const char* texto;
    };
    // Each record has a single defect: an RG lacking its state, a CPF ending in 6 where the valid
    // number ends in 5, and a CNH with wrong check digits.
    const Caso casos[] = {
        {"RG sem UF", [](TClienteCTR& c) { c.RG_NUMERO = "5172093"; c.RG_SIGLAORGAO = "SSP"; }, 0,
         "Número do RG é inválido ou incompleto, por favor verifique."},
        {"CPF errado", [](TClienteCTR& c) { c.CPF = "52998224726"; }, 101, "Nº de CPF incorreto."},
        {"CNH errada", [](TClienteCTR& c) { c.CNH = "12345678901"; }, 109, nullptr},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.nome);
        Gravador().Limpa();
        auto c = Pessoa("MARIA");
        k.preenche(*c);
        EXPECT_FALSE(Grava(*c));
        // This has to be an ASSERT: with an empty list, reading mensagens[0] below would be out of
        // range.
        ASSERT_EQ(Numeros(), QList<int>{k.mensagem});
        if (k.texto) {
            EXPECT_EQ(Gravador().mensagens[0].texto, k.texto);
        }
    }
    EXPECT_EQ(Escalar("SELECT COUNT(*) FROM CLIENTE").toInt(), 0);
    // A company's documents are the form's business.
    auto empresa = Pessoa("EMPRESA");
    empresa->TIPOCLIENTE = "J";
    // The check digits for 111111111111 work out as 80, not 11, so this CNPJ is wrong and the save
    // still accepts it.
    empresa->CNPJ = "11111111111111";
    EXPECT_TRUE(Grava(*empresa));
}

TEST_F(ClienteCTRTest, ACompanyAndItsRepresentativesAreOneScript)
{
    Sql("INSERT INTO CLIENTE (CODCLIENTE, NOME, MESMOENDERECOCONJUGE) VALUES (1, 'ANA SÓCIA', 'N')");
    Sql("INSERT INTO CLIENTE (CODCLIENTE, NOME, MESMOENDERECOCONJUGE) VALUES (2, 'BRUNO PROCURADOR', 'N')");
    // The next number drawn is 11, clear of the persons inserted by hand as 1 and 2.
    Sql("SET GENERATOR CODCLIENTE_GEN TO 10");
    auto empresa = Pessoa("COMÉRCIO D'OESTE LTDA");
    empresa->TIPOCLIENTE = "J";
    for (auto [representante, funcao] : {std::pair{1, 1}, std::pair{2, 2}}) {
        auto r = std::make_unique<TRepresentanteCTR>();
        r->CODCLIENTE_1 = representante;
        // The company has no real code yet, so its representatives carry the same -1. The script
        // must give them the final number, which the query for client 11 confirms.
        r->CODCLIENTE = empresa->CODCLIENTE;
        r->CODFUNCAO = funcao;
        empresa->Representantes.push_back(std::move(r));
    }
    // Inserir only adds statements to the shared script. It has to be started empty, filled, and
    // then run by GravaScriptNoBanco; the text is fetched before that last step.
    TModel::InicializaScript();
    ASSERT_TRUE(TModel::Inserir(*empresa));
    const QString script = TModel::RetornaScript();
    EXPECT_EQ(script.count("INSERT INTO REPRESENTANTE"), 2);
    ASSERT_TRUE(TModel::GravaScriptNoBanco());
    EXPECT_EQ(empresa->CODCLIENTE, 11);
    EXPECT_EQ(TClienteCTR::Representantes_Cliente(11),
              (QStringList{"ANA SÓCIA|1|1|SÓCIO|N", "BRUNO PROCURADOR|2|2|PROCURADOR|S"}));
    EXPECT_EQ(Escalar("SELECT QTD_REPRES FROM VW_CONSULTA_CLIENTE WHERE CODCLIENTE = 11").toInt(), 2);

    // Altered, the rows are matched by their two keys: a changed role, no second row.
    std::unique_ptr<TClienteCTR> copia;
    // The copy must be taken before the role changes, otherwise Atualizar would receive two equal
    // states as new and old.
    TModel::CopyObject(*empresa, copia);
    empresa->Representantes[0]->CODFUNCAO = 2;
    TModel::InicializaScript();
    ASSERT_TRUE(TModel::Atualizar(*empresa, copia.get()));
    // Both representatives are written again although only the first one changed.
    EXPECT_EQ(TModel::RetornaScript().count("MATCHING (CODCLIENTE_1, CODCLIENTE)"), 2);
    ASSERT_TRUE(TModel::GravaScriptNoBanco());
    EXPECT_EQ(TClienteCTR::Representantes_Cliente(11),
              (QStringList{"ANA SÓCIA|1|2|PROCURADOR|S", "BRUNO PROCURADOR|2|2|PROCURADOR|S"}));

    // A representative who is no person breaks the whole save: nothing is kept.
    auto outra = Pessoa("OUTRA LTDA");
    outra->TIPOCLIENTE = "J";
    auto r = std::make_unique<TRepresentanteCTR>();
    r->CODCLIENTE_1 = 999;
    r->CODCLIENTE = outra->CODCLIENTE;
    outra->Representantes.push_back(std::move(r));
    Gravador().Limpa();
    EXPECT_FALSE(Grava(*outra));
    EXPECT_EQ(Escalar("SELECT COUNT(*) FROM CLIENTE WHERE NOME = 'OUTRA LTDA'").toInt(), 0);
}

TEST_F(ClienteCTRTest, ARepeatedDocumentIsAQuestionWithNoAsDefault)
{
    Sql("INSERT INTO CLIENTE (CODCLIENTE, NOME, CPF, CNPJ, MESMOENDERECOCONJUGE) "
        "VALUES (5, 'MARIA DA SILVA', '52998224725', '11222333000181', 'N')");
    auto nova = Pessoa("MARIA S.");
    // The reply is queued before the call, since the validation asks its question and uses the
    // answer before it returns. "No" makes it return false, "yes" true.
    Gravador().Responde(RESP_NAO);
    EXPECT_FALSE(TClienteCTR::ValidarCPFDuplicado(*nova, "52998224725"));
    ASSERT_EQ(Gravador().mensagens.size(), 1);
    const TPedidoMensagem& m = Gravador().mensagens[0];
    EXPECT_EQ(m.texto, "Já existe um Cliente cadastrado para este CPF.\r\nCódigo: 5\r\nNome: MARIA DA SILVA\r\n\r\n"
                       "Deseja incluir outro?");
    EXPECT_EQ(m.flags, MSG_PERGUNTA + MSG_SIM_NAO);
    EXPECT_EQ(RespostaPadrao(m), RESP_NAO);

    Gravador().Responde(RESP_SIM);
    EXPECT_TRUE(TClienteCTR::ValidarCNPJDuplicado(*nova, "11222333000181"));
    // The recorder was not cleared after the first question, so this one sits at index 1.
    EXPECT_TRUE(Gravador().mensagens[1].texto.startsWith("Já existe um Cliente cadastrado para este CNPJ."));

    // The row itself, or a number nobody holds: no question.
    Gravador().Limpa();
    // The loaded record has code 5, the same as the holder of the CPF, so the match is with itself
    // and doesn't count as a duplicate.
    auto mesma = TClienteCTR::CarregaObjeto("5");
    EXPECT_TRUE(TClienteCTR::ValidarCPFDuplicado(*mesma, "52998224725"));
    EXPECT_TRUE(TClienteCTR::ValidarCPFDuplicado(*nova, "11144477735"));
    EXPECT_TRUE(Gravador().mensagens.isEmpty());
}

TEST_F(ClienteCTRTest, LoadingAndNewRecords)
{
    Sql("INSERT INTO NACIONALIDADE (CODNACAO, NACIONALIDADE) VALUES (1, ' BRASILEIRA ')");
    Sql("INSERT INTO CIDADE (CODCIDADE, CIDADE, ESTADO, CODIBGE, PAIS) VALUES (3, 'DOURADOS', 'MS', '5003702', 'BRASIL')");
    Sql("INSERT INTO CIDADE (CODCIDADE, CIDADE, ESTADO, CODIBGE, PAIS) VALUES (4, 'CAMPO GRANDE', 'MS', '5002704', 'BRASIL')");
    Sql("INSERT INTO CLIENTE (CODCLIENTE, NOME, CODNACAO, CODCIDADE, CODCIDADE_1, MESMOENDERECOCONJUGE) "
        "VALUES (8, 'ANA', 1, 4, 3, 'N')");
    // Client 8 exists, so a lenient conversion of "8a" would load ANA. Text that is not wholly a
    // number gives an empty record with code 0, just as empty text does.
    for (const char* codigo : {"", "8a"}) {
        SCOPED_TRACE(codigo);
        auto c = TClienteCTR::CarregaObjeto(codigo);
        EXPECT_EQ(c->CODCLIENTE, 0);
        EXPECT_EQ(c->NOME, "");
    }
    EXPECT_EQ(TClienteCTR::CarregaObjeto("8")->NOME, "ANA");
    // Birthplace comes from CODCIDADE_1 and residence from CODCIDADE. The two point to different
    // cities, so a swap would show. The nationality is stored with blanks around it and arrives
    // trimmed.
    auto dados = TClienteCTR::CarregaDadosAdicionais(8);
    EXPECT_EQ(dados->Nacionalidade, "BRASILEIRA");
    EXPECT_EQ(dados->Naturalidade, "DOURADOS");
    EXPECT_EQ(dados->UFNaturalidade, "MS");
    EXPECT_EQ(dados->CidadeReside, "CAMPO GRANDE");
    EXPECT_EQ(dados->UFReside, "MS");
    // An unknown code still yields an object, with empty texts, so the result can be read without
    // a null check.
    EXPECT_EQ(TClienteCTR::CarregaDadosAdicionais(77)->CidadeReside, "");

    Sql("SET GENERATOR CODCLIENTE_GEN TO 20");
    auto a = TClienteCTR::NovoRegistro();
    auto b = TClienteCTR::NovoRegistro();
    // Both records get 21 because the number is only looked up, not consumed. It is a proposal and
    // may not be treated as reserved.
    EXPECT_EQ(a->CODCLIENTE, 21);
    EXPECT_EQ(b->CODCLIENTE, 21);
    EXPECT_EQ(a->TIPOCLIENTE + a->SEXO + a->ESTADOCIVIL + a->REGIMECASAMENTO + a->ANTERIORLEI + a->MESMOENDERECOCONJUGE,
              "FMSPNN");
}

}  // namespace
