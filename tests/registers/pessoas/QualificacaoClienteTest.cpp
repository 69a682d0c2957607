// The qualification paragraphs as whole texts, from rows of a real embedded
// database, with the wording routines the program installs.
#include "core/state/InfoConexao.h"
#include "documents/redacao/Extenso.h"
#include "documents/redacao/NomesFrases.h"
#include "registers/pessoas/ClienteCTR.h"
#include "registers/pessoas/RedacaoQualificacao.h"
#include "tests/registers/ComBancoRegistros.h"

#include <gtest/gtest.h>

namespace {

// This is the tail shared by two of Maria's paragraphs, from her profession onwards. It shows the
// formatting of stored values: '79002000' becomes 79002-000, ' 33214567' becomes 3321-4567, and
// names in capitals get proper case.
const QString MARIA_FIM =
    "professora, portadora da Cédula de Identidade RG nº 5172093-SSP/MS expedida em 10/01/2000, inscrita no CPF/MF "
    "nº 529.982.247-25, filha de José da Silva e de Ana Maria da Silva, nascida em Dourados-MS aos 05 de Março de "
    "1980, residente e domiciliada na Rua das Flores, nº 10 - Apto 2, Centro, na cidade de Campo Grande-MS, CEP "
    "79002-000, telefone para contato: (67) 3321-4567, a qual não declarou endereço eletrônico de email";

// The paragraphs depend on two pieces of global state, the installed wording routines and the
// server date. The fixture sets both before each test and puts them back afterwards, so that other
// tests in the same process are not affected.
class QualificacaoClienteTest : public TTesteRegistros {
protected:
    void SetUp() override
    {
        TTesteRegistros::SetUp();
        // Without these three routines the paragraph methods throw, so they are installed before a
        // test can ask for a text.
        DefineRedacaoQualificacao({RetornaNomeMes, FormataNomeProprio, MontaNumeroOrgaoUF});
        m_DataServidor = TInfoConexao::DataServidor;
        // Ages are counted from this fixed day. Maria, born 05/03/1980, is 45 and "maior"; Pedro,
        // born 01/06/2010, is 15 and "menor". With the real clock Pedro's expected text would stop
        // matching once he turned 18.
        TInfoConexao::DataServidor = TDateTime::DeData(QDate(2026, 1, 10));
        // The rows are built to differ in what they leave out, since a missing value drops or
        // changes a part of the sentence. Client 3 names spouse 4 before that row is inserted, and
        // deed 3 names spouse 99, who is never inserted, so these links are stored without a
        // matching client. Changing a row here alters the texts expected in several tests.
        const char* linhas[] = {
            "INSERT INTO CIDADE (CODCIDADE, CIDADE, ESTADO, CODIBGE, PAIS) VALUES (1, 'DOURADOS', 'MS', '5003702', 'BRASIL')",
            "INSERT INTO CIDADE (CODCIDADE, CIDADE, ESTADO, CODIBGE, PAIS) VALUES (2, 'CAMPO GRANDE', 'MS', '5002704', 'BRASIL')",
            "INSERT INTO NACIONALIDADE (CODNACAO, NACIONALIDADE) VALUES (1, 'BRASILEIRA')",
            "INSERT INTO NACIONALIDADE (CODNACAO, NACIONALIDADE) VALUES (2, 'ARGENTINA')",
            "INSERT INTO FUNCAO (CODFUNCAO, DESCRICAO, PROCURADOR) VALUES (1, 'SÓCIA', 'N')",
            "INSERT INTO CLIENTE (CODCLIENTE, NOME, TIPOCLIENTE, SEXO, ESTADOCIVIL, DATANASCIMENTO, PROFISSAO, CPF, "
            "RG_NUMERO, RG_SIGLAORGAO, RG_UF, DATAEXPEDICAORG, NOMEPAI, NOMEMAE, CODCIDADE_1, CODNACAO, ENDERECO, "
            "NUMPREDIO, COMPLEMENTO, BAIRRO, CEP, CODCIDADE, DDDTELEFONE1, TELEFONE1, MESMOENDERECOCONJUGE) VALUES "
            "(1, 'MARIA APARECIDA DA SILVA', 'F', 'F', 'S', '1980-03-05', 'PROFESSORA', '52998224725', '5172093', "
            "'SSP', 'MS', '2000-01-10', 'JOSÉ DA SILVA', 'ANA MARIA DA SILVA', 1, 1, 'RUA DAS FLORES', '10', "
            "'Apto 2', 'CENTRO', '79002000', 2, '67', ' 33214567', 'N')",
            "INSERT INTO CLIENTE (CODCLIENTE, NOME, TIPOCLIENTE, SEXO, ESTADOCIVIL, CODNACAO, MESMOENDERECOCONJUGE) "
            "VALUES (2, 'JOÃO PEREIRA', 'F', 'M', 'V', 1, 'N')",
            "INSERT INTO CLIENTE (CODCLIENTE, NOME, TIPOCLIENTE, SEXO, ESTADOCIVIL, CODNACAO, PROFISSAO, CPF, "
            "ENDERECO, NUMPREDIO, BAIRRO, CEP, CODCIDADE, MESMOENDERECOCONJUGE, CODCLIENTE_1) VALUES (3, "
            "'CARLOS SOUZA', 'F', 'M', 'C', 1, 'COMERCIANTE', '11144477735', 'RUA DAS FLORES', '10', 'CENTRO', "
            "'79002000', 2, 'S', 4)",
            "INSERT INTO CLIENTE (CODCLIENTE, NOME, TIPOCLIENTE, SEXO, ESTADOCIVIL, CODNACAO, PROFISSAO, "
            "REGIMECASAMENTO, ANTERIORLEI, MESMOENDERECOCONJUGE) VALUES (4, 'LUCIA SOUZA', 'F', 'F', 'C', 1, "
            "'DO LAR', 'P', 'N', 'S')",
            "INSERT INTO CLIENTE (CODCLIENTE, NOME, TIPOCLIENTE, SEXO, ESTADOCIVIL, CODNACAO, MESMOENDERECOCONJUGE) "
            "VALUES (5, 'DANIEL LIMA', 'F', 'M', 'C', 1, 'N')",
            "INSERT INTO CLIENTE (CODCLIENTE, NOME, TIPOCLIENTE, SEXO, ESTADOCIVIL, CODNACAO, CNH, CNH_UF, "
            "CNH_EXPEDICAO, RG_NUMERO, RG_SIGLAORGAO, RG_UF, DDDTELEFONE1, TELEFONE1, DDDTELEFONE2, TELEFONE2, "
            "EMAIL, DATANASCIMENTO, MESMOENDERECOCONJUGE) VALUES (6, 'PEDRO GÓMEZ', 'F', 'M', 'S', 2, '12345678900', "
            "'MS', '2015-03-02', '998877', 'SSP', 'SP', '67', ' 33214567', '67', '998765432', ' pedro@x.com.br ', "
            "'2010-06-01', 'N')",
            "INSERT INTO CLIENTE (CODCLIENTE, NOME, TIPOCLIENTE, SEXO, OUTRODOCUMENTO, DDDTELEFONE2, TELEFONE2, "
            "MESMOENDERECOCONJUGE) VALUES (7, 'ANA SEM RG', 'F', 'F', 'PASSAPORTE BR123', '67', ' 33214567', 'N')",
            "INSERT INTO CLIENTE (CODCLIENTE, NOME, TIPOCLIENTE, CNPJ, ENDERECO, NUMPREDIO, BAIRRO, CODCIDADE, "
            "NOMEJUNTACOM, NUMJUNTACOM, DATAREGJUNTACOM, MESMOENDERECOCONJUGE) VALUES (8, 'COMÉRCIO D''OESTE LTDA', "
            "'J', '11222333000181', 'AVENIDA BRASIL', '100', 'CENTRO', 2, 'JUCEMS', '123', '2010-02-01', 'N')",
            "INSERT INTO CLIENTE (CODCLIENTE, NOME, TIPOCLIENTE, ENDERECO, NUMPREDIO, MESMOENDERECOCONJUGE) "
            "VALUES (9, 'SEM CIDADE LTDA', 'J', 'RUA UM', '5', 'N')",
            "INSERT INTO REPRESENTANTE (CODCLIENTE_1, CODCLIENTE, CODFUNCAO) VALUES (1, 8, 1)",
            // Deed 1: Maria grants; deed 2: Carlos with his wife; deed 3: a spouse named by no row;
            // deed 4: the company, represented.
            "INSERT INTO CLIENTEESCR (CODESCRITURA, CODCLIENTE, PARTICIPACAO, COMCONJUGE, COMREPRESENTANTE, "
            "QUALIFICACONJUGE, CODCLIENTE_1) VALUES (1, 1, 'N', 'N', 'N', 'N', 0)",
            "INSERT INTO CLIENTEESCR (CODESCRITURA, CODCLIENTE, PARTICIPACAO, COMCONJUGE, COMREPRESENTANTE, "
            "QUALIFICACONJUGE, CODCLIENTE_1) VALUES (2, 3, 'N', 'S', 'N', 'S', 4)",
            "INSERT INTO CLIENTEESCR (CODESCRITURA, CODCLIENTE, PARTICIPACAO, COMCONJUGE, COMREPRESENTANTE, "
            "QUALIFICACONJUGE, CODCLIENTE_1) VALUES (3, 5, 'D', 'S', 'N', 'N', 99)",
            "INSERT INTO CLIENTEESCR (CODESCRITURA, CODCLIENTE, PARTICIPACAO, COMCONJUGE, COMREPRESENTANTE, "
            "QUALIFICACONJUGE, CODCLIENTE_1) VALUES (4, 8, 'D', 'N', 'S', 'N', 0)",
        };
        // The accented literals are UTF-8 bytes and are decoded explicitly, so names such as JOSÉ
        // reach the database intact.
        for (const char* l : linhas)
            Sql(QString::fromUtf8(l));
    }
    void TearDown() override
    {
        // The saved date goes back first, then the routines are cleared, and the base fixture
        // closes last, in the reverse order of SetUp.
        TInfoConexao::DataServidor = m_DataServidor;
        DefineRedacaoQualificacao({});
        TTesteRegistros::TearDown();
    }
    TDateTime m_DataServidor;
    // No record is loaded into this object. The paragraph methods take the client's code as an
    // argument and read the rows themselves, so one instance serves all cases.
    TClienteCTR m_Cliente;
};

TEST_F(QualificacaoClienteTest, ParagraphsOfPersonsAndCompaniesAsTheOfficePrintsThem)
{
    // A case pairs a client with the kind and number of the record that the paragraph is written
    // for; 0 is used where no deed is involved. The juridica flag picks the method to call. The
    // text is a QString because two cases append the shared tail to it.
    struct Caso {
        const char* nome;
        int cliente;
        TTipoRegistro tipo;
        int registro;
        bool juridica;
        QString texto;
    };
    // The same woman is plainly "solteira" in Livro E but declares her status when she takes part
    // in deed 1. For the couple in deed 2, the common address is given once, in the plural, after
    // both names. Their regime comes from the wife's row, the only one of the two inserted with
    // REGIMECASAMENTO 'P' and ANTERIORLEI 'N'. Daniel's spouse has no row, so his paragraph goes
    // on without her. Client 9 has a street but no city, and the whole address is left out,
    // leaving just the name.
    const Caso casos[] = {
        {"Livro E", 1, trLivroE, 0, false,
         "MARIA APARECIDA DA SILVA, brasileira, maior, solteira, " + MARIA_FIM},
        {"outorgante", 1, trEscritura, 1, false,
         "MARIA APARECIDA DA SILVA, brasileira, maior, declara ser solteira e não ter convivência análoga à União "
         "Estável, " + MARIA_FIM},
        {"viúvo", 2, trLivroE, 0, false,
         "JOÃO PEREIRA, brasileiro,  viúvo, o qual não declarou endereço eletrônico de email"},
        {"casal no mesmo endereço", 3, trEscritura, 2, false,
         "CARLOS SOUZA, brasileiro, comerciante, inscrito no CPF/MF nº 111.444.777-35, o qual não declarou endereço "
         "eletrônico de email e sua mulher LUCIA SOUZA, brasileira, do lar, a qual não declarou endereço eletrônico "
         "de email, residentes e domiciliados na Rua das Flores, nº 10, Centro, na cidade de Campo Grande-MS, CEP "
         "79002-000, casados  no regime de Comunhão Parcial de Bens, na vigência da lei 6.515/77"},
        {"cônjuge inexistente", 5, trEscritura, 3, false,
         "DANIEL LIMA, brasileiro,  casado, o qual não declarou endereço eletrônico de email"},
        {"estrangeiro menor com CNH", 6, trLivroE, 0, false,
         "PEDRO GÓMEZ, nacionalidade argentina, menor, solteiro, portador da CNH nº 12345678900-DETRAN/MS expedida "
         "em 02/03/2015, onde consta a Cédula de Identidade RG nº 998877-SSP/SP, nascido aos 01 de Junho de 2010, "
         "telefones para contato: (67) 3321-4567 e (67) 99876-5432, endereço eletrônico: pedro@x.com.br"},
        {"só outro documento", 7, trLivroE, 0, false,
         "ANA SEM RG, nacionalidade , portador do(a) PASSAPORTE BR123, telefone para contato: (67) 3321-4567, a qual "
         "não declarou endereço eletrônico de email"},
        {"empresa", 8, trLivroE, 0, true,
         "COMÉRCIO D'OESTE LTDA, estabelecida na Avenida Brasil nº 100, Centro, na cidade de Campo Grande-MS, "
         "inscrita no CNPJ sob o nº 11.222.333/0001-81, com o Contrato Social devidamente registrado na JUCEMS sob o "
         "nº 123, em 01/02/2010"},
        {"empresa sem cidade", 9, trLivroE, 0, true, "SEM CIDADE LTDA"},
        {"pessoa pedida como empresa", 1, trLivroE, 0, true, ""},
        {"empresa pedida como pessoa", 8, trLivroE, 0, false, ""},
        {"código sem linha", 77, trLivroE, 0, false, ""},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.nome);
        // Each method serves its own kind of client: asking for person 1 as a company, or company
        // 8 as a person, gives an empty text, the same as for code 77, which has no row.
        const QString texto = k.juridica ? m_Cliente.DadosDaPessoaJuridica(k.cliente, k.tipo, k.registro, false)
                                         : m_Cliente.DadosDaPessoaFisica(k.cliente, k.tipo, k.registro, false);
        // The comparison is exact, down to single blanks. Clients 2 and 5, for example, have no
        // birth date, and their texts carry two blanks after "brasileiro,".
        EXPECT_EQ(texto, k.texto);
    }
}

TEST_F(QualificacaoClienteTest, NamesWrittenAreCollectedWithTheSpouse)
{
    // The list is passed by pointer and appended to, never emptied by the methods, so one list
    // gathers the names of several paragraphs in the order they are written.
    QStringList nomes;
    m_Cliente.DadosDaPessoaFisica(3, trEscritura, 2, false, &nomes);
    m_Cliente.DadosDaPessoaFisica(5, trEscritura, 3, false, &nomes);
    m_Cliente.DadosDaPessoaJuridica(8, trLivroE, 0, false, &nomes);
    // Three calls give four names: Carlos brings his wife, Daniel adds only himself because spouse
    // 99 has no row, and the company adds its own name without that of its representative.
    EXPECT_EQ(nomes, (QStringList{"CARLOS SOUZA", "LUCIA SOUZA", "DANIEL LIMA", "COMÉRCIO D'OESTE LTDA"}));
}

TEST_F(QualificacaoClienteTest, TheRepresentationClauseQualifiesEachRepresentative)
{
    // Deed 4 marks company 8 as represented, and REPRESENTANTE links it to Maria in role 1, which
    // supplies the word "Sócia". Her qualification is written out here because it differs from the
    // shared tail: the parents are missing. Her status is the plain "solteira", without the
    // declaration used when she is a party herself. The clause opens with a comma, so it can
    // follow directly on the company's paragraph.
    EXPECT_EQ(m_Cliente.DadosDoRepresentante_Cliente(8, "j", trEscritura, 4),
              ", neste ato representada por sua Sócia: MARIA APARECIDA DA SILVA, brasileira, maior, solteira, "
              "professora, portadora da Cédula de Identidade RG nº 5172093-SSP/MS expedida em 10/01/2000, inscrita no "
              "CPF/MF nº 529.982.247-25, nascida em Dourados-MS aos 05 de Março de 1980, residente e domiciliada na "
              "Rua das Flores, nº 10 - Apto 2, Centro, na cidade de Campo Grande-MS, CEP 79002-000, telefone para "
              "contato: (67) 3321-4567, a qual não declarou endereço eletrônico de email");
    // The number 4 means a deed only together with trEscritura. Under the other two kinds it finds
    // no represented client, and the clause is empty.
    EXPECT_EQ(m_Cliente.DadosDoRepresentante_Cliente(8, "j", trProcuracao, 4), "");
    EXPECT_EQ(m_Cliente.DadosDoRepresentante_Cliente(8, "j", trLivroE, 4), "");
    // Maria takes part in deed 1 with COMREPRESENTANTE 'N', so there is nobody to name.
    EXPECT_EQ(m_Cliente.DadosDoRepresentante_Cliente(1, "a", trEscritura, 1), "");
}

TEST_F(QualificacaoClienteTest, WithoutTheWordingRoutinesNoParagraphIsWritten)
{
    // Client 1 gives a full paragraph in the first test, so the missing routines are the only
    // possible cause of the exception. Callers get a logic_error and no partial text. TearDown
    // clears the routines again, which changes nothing.
    DefineRedacaoQualificacao({});
    EXPECT_THROW(m_Cliente.DadosDaPessoaFisica(1, trLivroE, 0, false), std::logic_error);
}

}  // namespace
