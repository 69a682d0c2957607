// The death records of the SIRC movement file, built from the rows of the
// candidate procedures over entries the death record class saved and Livro E
// transcriptions, and read back against the death element tables below.
#include "sirc/obito/ObitoSIRC.h"
#include "tests/death/ObitoTeste.h"
#include "tests/sirc/registros/RegistrosSIRCTeste.h"

#include <gtest/gtest.h>

using namespace RegistrosSIRCTeste;

namespace {

// Expected in justificativaAusenciaCamposObrigatorios as soon as a record lacks one of the values
// it has to justify. The complete registration of the first test expects that element empty
// instead.
const QString NAO_INFORMADO = QStringLiteral("NÃO INFORMADO OU NÃO APRESENTADO");

// Element order of a death record after the common head that ComCabecalho adds. An element marked
// true is expected even when it has no value, so declaracaoObito comes out empty, while one marked
// false, such as idade, may be left out. A repeatable element is listed once for each occurrence
// it may have: three benefits, four documents of the declarant, eight of the deceased and two
// parents.
const std::vector<TElemento> REGISTRO_OBITO = ComCabecalho({
    {"bairro", true}, {"bairroObito", true}, {"beneficiosPrevidenciarios", false},
    {"beneficiosPrevidenciarios", false}, {"beneficiosPrevidenciarios", false},
    {"beneficiosPrevidenciariosIgnorado", true}, {"causaMorteConhecida", true},
    {"causaMorteConhecidaIgnorada", true}, {"codigoIBGEMunicipioLogradouro", false},
    {"codigoIBGEMunicipioLogradouroIgnorado", true}, {"codigoIBGEMunicipioLogradouroObito", false},
    {"codigoIBGEMunicipioLogradouroObitoIgnorado", true}, {"codigoIBGEMunicipioNaturalidade", false},
    {"complementoLogradouro", true}, {"complementoLogradouroObito", true}, {"corPele", false},
    {"corPeleIgnorada", true}, {"dataNascimentoFalecido", false}, {"dataNascimentoFalecidoIgnorada", true},
    {"dataObito", false}, {"dataObitoIgnorada", true}, {"declaracaoObito", true}, {"declaracaoObitoIgnorada", true},
    {"documentosDeclarante", false}, {"documentosDeclarante", false}, {"documentosDeclarante", false},
    {"documentosDeclarante", false}, {"documentosFalecido", false}, {"documentosFalecido", false},
    {"documentosFalecido", false}, {"documentosFalecido", false}, {"documentosFalecido", false},
    {"documentosFalecido", false}, {"documentosFalecido", false}, {"documentosFalecido", false},
    {"cpfFalecidoIgnorado", true}, {"documentosFalecidoIgnorado", true}, {"eleitor", true},
    {"enderecoLocalObitoEstrangeiro", false}, {"enderecoLocalObitoEstrangeiroIgnorado", false},
    {"estadoCivil", false}, {"estadoCivilIgnorado", true}, {"filiacoesObito", true}, {"filiacoesObito", true},
    {"horaObito", false}, {"horaObitoIgnorada", true}, {"idade", false}, {"logradouro", false},
    {"logradouroIgnorado", true}, {"logradouroObitoIgnorado", true}, {"lugarFalecimento", true},
    {"lugarSepultamentoCemiterio", false}, {"lugarSepultamentoCemiterioIgnorado", true}, {"nacionalidade", false},
    {"nacionalidadeIgnorada", true}, {"nome", true}, {"nomeEspecial", true}, {"nomeAtestantePrimario", true},
    {"nomeDeclarante", true}, {"nomeDeclaranteEspecial", true}, {"nomeDeclaranteIgnorado", true},
    {"nomeIgnorado", true}, {"nomeLocalObito", false}, {"nomeLocalObitoIgnorado", true},
    {"numeroLogradouro", false}, {"numeroLogradouroIgnorado", true}, {"numeroLogradouroObito", false},
    {"numeroLogradouroObitoIgnorado", true}, {"paisFalecimento", false}, {"paisNascimento", false},
    {"paisNascimentoIgnorado", true}, {"sexo", true}, {"sexoIgnorado", true}, {"tipoLocalObito", false},
    {"tipoLocalObitoIgnorado", true}, {"tipoMorte", true}, {"tipoMorteIgnorado", true},
});
// Annotation blocks, kept apart from the table because they follow its last element,
// tipoMorteIgnorado, and a record may carry them or not.
const QStringList BLOCOS_OBITO{"averbacoesObito", "anotacoesObito", "retificacoesObito"};
// Children of one filiacoesObito. The birthplace comes either as codigoIBGEMunicipioNaturalidade
// or as textoLivreMunicipioNaturalidade, which is why both are optional: in the first test the
// father has the code and the mother the free text.
const std::vector<TElemento> FILIACAO_OBITO = {
    {"codigoIBGEMunicipioNaturalidade", false}, {"codigoOcupacaoSDC", false}, {"dataNascimentoIgnorada", true},
    {"cpfIgnorado", true}, {"documentosIgnorado", true}, {"nacionalidade", false}, {"nacionalidadeIgnorada", true},
    {"nome", true}, {"nomeEspecial", true}, {"nomeIgnorado", true}, {"paisNascimento", false},
    {"paisNascimentoIgnorado", true}, {"sexo", false}, {"sexoIgnorado", true},
    {"textoLivreMunicipioNaturalidade", false},
};
// Values a parent without a name must show. The parent still gets its filiacoesObito element, with
// nationality, name, country of birth and sex all flagged as unknown.
const std::vector<std::pair<QString, QString>> FILIACAO_SEM_NOME_OBITO = {
    {"nacionalidadeIgnorada", "true"}, {"nomeIgnorado", "true"}, {"paisNascimentoIgnorado", "true"},
    {"sexoIgnorado", "true"},
};

// Structural check run on every record of both tests, whatever values the case expects, so that a
// value left out in one case cannot disturb the order of the rest.
void VerificaObito(const TNoXml& r)
{
    VerificaOrdem(r, REGISTRO_OBITO, BLOCOS_OBITO);
    VerificaFiliacoes(r, QStringLiteral("filiacoesObito"), FILIACAO_OBITO, FILIACAO_SEM_NOME_OBITO);
}

// Fixture that enters deaths and Livro E transcriptions in the test database and turns them into a
// movement file read back as a tree. Rows have to be entered before Arquivo is called, since it
// queries the candidate procedures at that moment.
class ObitoSIRC : public TTesteObito {
protected:
    void SetUp() override
    {
        // Runs first because the statements below change and extend the tables it prepares.
        TTesteObito::SetUp();
        // Has no WHERE and so touches every city present. It must stay ahead of the insert of
        // Lisbon, which would otherwise become a Brazilian city and lose its foreign address and
        // country of death.
        Sql("UPDATE CIDADE SET PAIS = 'BRASIL'");
        // Birth city of the mother in Entrada. Its CODIBGE is not accepted as a municipality code,
        // so the file has to carry the text "CAMPINAS SP" instead.
        Sql("INSERT INTO CIDADE (CODCIDADE, CIDADE, ESTADO, CODIBGE, PAIS) VALUES (13, 'CAMPINAS', 'SP', '9800000', "
            "'BRASIL')");
        // The foreign city of the transcription, both as place of death and as birthplace. Its
        // country must come out as paisFalecimento 620, and no municipality code may be written
        // for the birthplace.
        Sql("INSERT INTO CIDADE (CODCIDADE, CIDADE, ESTADO, CODIBGE, PAIS) VALUES (14, 'LISBOA', 'EX', '9999999', "
            "'PORTUGAL')");
        // Nationality 2 is written as the country's name, and Entrada uses it so that the
        // birthplace code is produced. The case OSCAR BRASILEIRO goes back to nationality 1 to
        // show the difference.
        Sql("INSERT INTO NACIONALIDADE (CODNACAO, NACIONALIDADE) VALUES (2, 'BRASIL')");
    }

    // A complete death with every value SIRC asks for, changed as the case
    // needs, saved by the record class.
    void Entrada(const QString& p_Nome, const std::function<void(TObitoCTR&)>& p_Ajuste = {})
    {
        // Page and term both grow with the counter, so no two entries share a place in book 7: the
        // first gets page 20 and term 1, the second page 21 and term 2.
        auto o = Preenchida(p_Nome, "N", 7, 20 + m_Entradas, 1 + m_Entradas);
        // Counted before the registration number is built, hence the "- 1" in the two expressions
        // below. For the first entry they give 020 and 0000001, the same page and term passed to
        // Preenchida, and the whole number has 32 digits.
        ++m_Entradas;
        TObitoCTR& r = *o;
        // Book 7 of type 4, the page its own, term 1.
        r.MATRICULA = QStringLiteral("0631070155") + QString::number(Hoje().Data().year()) + QStringLiteral("400007") +
                      QStringLiteral("%1").arg(20 + m_Entradas - 1, 3, 10, QLatin1Char('0')) +
                      QStringLiteral("%1").arg(1 + m_Entradas - 1, 7, 10, QLatin1Char('0')) + QStringLiteral("12");
        r.SEXO = QStringLiteral("M");
        r.DATANASC = Data(1950, 4, 2);
        // Filled in although the birth date is known, so that the tests can prove the age is then
        // kept out of the file.
        r.IDADE = QStringLiteral("74");
        r.UDVIDA = QStringLiteral("A");
        r.DATAOBITO = Data(2026, 12, 1);
        // City 10 serves as residence and place of death and gives 500270 for both; city 12 is the
        // birthplace and gives 354580. The file carries six-digit codes.
        r.CODCIDADE = 10;
        r.CODCIDADE_2 = 10;
        r.CODCIDADE_1 = 12;
        r.CODNACAO = 2;
        // Colour 4 must come out as PARDA. DANILO CIVIL CINCO uses 6, which has no text and makes
        // corPele unknown.
        r.RACA_COR = QStringLiteral("4");
        // Code 2 stands for CASADO and 3 for VIUVO, while 0 and 5 leave estadoCivil out and set
        // estadoCivilIgnorado.
        r.ESTADOCIVILFALECIDO = QStringLiteral("2");
        r.ERAELEITOR = QStringLiteral("S");
        // Only the middle benefit field stays filled, which shows that empty ones are skipped: the
        // file has a single beneficiosPrevidenciarios element and no blank one before it.
        r.NB_INSS = r.NB_INSS3 = QString();
        r.NB_INSS2 = QStringLiteral("1234567890");
        r.LOCALFALECIMENTO = QStringLiteral("1");
        r.NATUREZAOBITO = QStringLiteral("1");
        // The surrounding spaces and the tenth digit are deliberate. The value is trimmed first
        // and then cut to nine characters, giving 123456789; cutting before trimming would give
        // only 12345678.
        r.DECL_OBITO = QStringLiteral(" 1234567890 ");
        r.DECL_RG_EXPEDICAO = Data(2000, 2, 3);
        r.DECL_CNH = QStringLiteral("12345678900");
        r.DECL_CNH_UF = QStringLiteral("MS");
        r.DECL_CNH_EXPEDICAO = Data(2010, 5, 6);
        r.DECL_CTPS_NUMERO = QStringLiteral("12345");
        r.DECL_CTPS_SERIE = QStringLiteral("001");
        r.DECL_CTPS_UF = QStringLiteral("MS");
        r.DECL_CTPS_EMISSAO = Data(1995, 7, 8);
        // The issuing body is translated, not copied: 90 here must appear as orgaoEmissao 01 in
        // the RG of the deceased.
        r.RG_ORGAOEMISSOR = QStringLiteral("90");
        r.CNH = QStringLiteral("12345678900");
        // States go out as their IBGE numbers, so SP becomes ufEmissao 35 and MS becomes 50.
        r.CNH_UF = QStringLiteral("SP");
        r.CNH_EXPEDICAO = Data(2005, 1, 2);
        r.CTPS_NUMERO = QStringLiteral("7654");
        r.CTPS_SERIE = QStringLiteral("002");
        r.CTPS_UF = QStringLiteral("MS");
        r.CTPS_EMISSAO = Data(1970, 8, 9);
        r.PASSAPORTE = QStringLiteral("AB123456");
        r.PASSAPORTE_EXPEDICAO = Data(2015, 3, 4);
        r.PIS_PASEP = QStringLiteral("12345678901");
        r.PIS_NIT_EXPEDICAO = Data(1972, 1, 1);
        r.RNE = QStringLiteral("V123456");
        r.TITULOELEITORAL = QStringLiteral("123456789012");
        // City 11 is the father's birthplace and gives 500370. The next line sets the mother's,
        // city 13, whose code cannot be used.
        r.CODCIDADE_6 = 11;
        r.CODCIDADE_4 = 13;
        // Applied after all the defaults so that a case can override any of them. The test guards
        // against an empty std::function, which would throw when called; the first test and ALVARO
        // COM DATA pass none.
        if (p_Ajuste)
            p_Ajuste(r);
        // Shows the last message of the recorder when the save is refused. The emptiness check
        // comes first because last() must not be called on an empty list. A failure does not stop
        // the test here, but the record will then be missing from the file.
        EXPECT_TRUE(Grava(r)) << p_Nome.toStdString() << ": "
                              << (Gravador().mensagens.isEmpty() ? std::string()
                                                                 : Gravador().mensagens.last().texto.toStdString());
    }
    // Number of deaths entered so far. GoogleTest builds a new fixture object for each test, so it
    // starts from zero every time.
    int m_Entradas = 0;

    // A Livro E transcription of a death in Lisbon, the deceased the
    // participant of role 40.
    void Transcricao(int p_Cod)
    {
        // Father, birth date and nationality are NULL and the marital status is 5, so the record
        // has to fall back on the flags for unknown values. CPF and RG are given, which keeps
        // documentosFalecidoIgnorado false.
        Sql(QStringLiteral("INSERT INTO CLIENTE (CODCLIENTE, NOME, TIPOCLIENTE, NOMEPAI, NOMEMAE, DATANASCIMENTO, "
                           "CODCIDADE_1, CODNACAO, SEXO, CPF, RG_NUMERO, RG_UF, RG_ORGAOEMISSOR, DATAEXPEDICAORG, "
                           "ESTADOCIVIL) VALUES (%1, 'TIAGO LUSO', 'F', NULL, 'INÊS LUSO', NULL, 14, NULL, 'M', "
                           "'33344455566', '5544', 'MS', '10', '1990-01-02', '5')")
                .arg(p_Cod));
        // DATADOCUMENTO and HORADOCUMENTO supply the date and hour of death, while DATAREGISTRO is
        // today so that the row falls in the period Arquivo asks for. The registration number
        // repeats book 3, page 4 and term 5 of the columns.
        Sql(QStringLiteral("INSERT INTO LIVROE (CODLIVROE, LIVRO, FOLHA, ORDEM, TIPODOCUMENTO, DATAREGISTRO, DATADOCUMENTO, "
                           "HORADOCUMENTO, MATRICULA, OBSERVACAO, CODCIDADE, ERAELEITOR, CAUSAMORTE, CODCEMITERIO, "
                           "MEDICO, DECLARANTE, ALTERADO_SIRC) VALUES (%1, 3, 4, 5, 'O', '%2', '2026-11-20', "
                           "'10:15', '06310701552026700003004000000599', 'Transcrito.', 14, 'N', NULL, 5, "
                           "'DR. ANTÓNIO', 'JOANA LUSO', 'N')")
                .arg(p_Cod)
                .arg(Hoje().Data().toString(QStringLiteral("yyyy-MM-dd"))));
        // The client and the Livro E entry share one code, and arg replaces both occurrences of %1
        // with it.
        Sql(QStringLiteral("INSERT INTO CLIENTELIVROE (SEQUENCIA, CODLIVROE, CODCLIENTE, PARTICIPACAO, TIPODOCUMENTO) "
                           "VALUES (1, %1, %1, 40, 'O')")
                .arg(p_Cod));
    }
    // Gives one death or transcription its annotations, dated today. The table and its key columns
    // are parameters because AVERBAOBITOS and AVERBALIVROE name them differently.
    void Averbacoes(const char* p_Tabela, const char* p_Chave, const char* p_Numero, int p_Cod)
    {
        for (const QString& sql : AverbacoesSIRC(p_Tabela, p_Chave, p_Numero, p_Cod, Hoje().Data(), "04"))
            Sql(sql);
    }

    TNoXml Arquivo(const QString& p_Operacao)
    {
        TSIRC_RC_OBITOList lista;
        std::vector<TRecusaSIRC> recusas;
        const QString hoje = Hoje().Data().toString(QStringLiteral("yyyy-MM-dd"));
        // Registrations are added before transcriptions, and the first test relies on it when it
        // takes child 1 as the registration and child 2 as the transcription.
        for (const bool transcricao : {false, true}) {
            PercorreCandidatos(
                *m_Cliente, transcricao ? "SP_SIRC_TRANSCRICAO_OBITO" : "SP_SIRC_REG_OBITO",
                transcricao ? "O_CODLIVROE" : "CODOBITO", p_Operacao,
                [&](TDataSetMemoria& ds) {
                    // Called for each candidate row. The transcription flag goes both to the
                    // reading of the values and to the record, as the two procedures return
                    // different rows for the same kind of record.
                    AdicionaRegistroOBITO(lista, ds, QStringLiteral("1"), CNS, ds.CampoPorNome("MATRICULA").ComoTexto(),
                                          transcricao, ValoresObitoSIRC(ds, transcricao), recusas);
                },
                hoje, hoje);
        }
        // Refusals from both passes land in one vector. Every entry made by these tests is meant
        // to be accepted, so a single refusal is a failure, even if the file looks right.
        EXPECT_TRUE(recusas.empty());
        TDocumentoMovimentoSIRC doc(TTipoMovimentoSIRC::Obito);
        lista.GravaRegistros_Obito_XML(doc, p_Operacao);
        return SalvaELe(doc, "movimentoObitoTO");
    }
};

}  // namespace

// Compares the registration element by element and the transcription by selected paths, first as
// an inclusion and then as an alteration with the same expected values.
TEST_F(ObitoSIRC, ARegistrationAndATranscriptionWithTheirAnnotationsInBothOperations)
{
    Entrada(QStringLiteral("JOSÉ DA SILVA"));
    // The annotations need the key the save has just given. No WHERE is needed because this test
    // enters a single death.
    const int cod = Escalar("SELECT CODOBITO FROM OBITO").toInt();
    Averbacoes("AVERBAOBITOS", "CODOBITO", "NUMAVERBAOBITO", cod);
    Transcricao(1);
    Averbacoes("AVERBALIVROE", "CODLIVROE", "NUMAVERBALIVROE", 1);
    // The date of death goes out day first and without a time, unlike the birth date and the
    // document dates, which carry midnight and the -04:00 offset.
    const QString obito = QStringLiteral("01/12/2026");
    // Everything expected after the head, in file order. An element with children is shown as the
    // list of their names in braces; their values are checked by path further down. The age, the
    // country of death and the foreign address are absent because the birth date is known and the
    // death took place in Brazil.
    const std::vector<std::pair<QString, QString>> registro = {
        {"bairro", "CENTRO"}, {"bairroObito", "CENTRO"}, {"beneficiosPrevidenciarios", "{numeroBeneficio}"},
        {"beneficiosPrevidenciariosIgnorado", "false"}, {"causaMorteConhecida", "INFARTO AGUDO DO MIOCÁRDIO"},
        {"causaMorteConhecidaIgnorada", "false"}, {"codigoIBGEMunicipioLogradouro", "500270"},
        {"codigoIBGEMunicipioLogradouroIgnorado", "false"}, {"codigoIBGEMunicipioLogradouroObito", "500270"},
        {"codigoIBGEMunicipioLogradouroObitoIgnorado", "false"}, {"codigoIBGEMunicipioNaturalidade", "354580"},
        {"complementoLogradouro", "CASA 2"}, {"complementoLogradouroObito", "BLOCO B"}, {"corPele", "PARDA"},
        {"corPeleIgnorada", "false"}, {"dataNascimentoFalecido", "1950-04-02T00:00:00-04:00"},
        {"dataNascimentoFalecidoIgnorada", "false"}, {"dataObito", obito}, {"dataObitoIgnorada", "false"},
        {"declaracaoObito", "123456789"}, {"declaracaoObitoIgnorada", "false"},
        {"documentosDeclarante", "{dono,numero,tipo}"},
        {"documentosDeclarante", "{dataEmissao,dono,numero,orgaoEmissao,tipo,ufEmissao}"},
        {"documentosDeclarante", "{dataEmissao,dono,numero,tipo,ufEmissao}"},
        {"documentosDeclarante", "{dataEmissao,dono,numero,numeroSerie,tipo,ufEmissao}"},
        {"documentosFalecido", "{dono,numero,tipo}"},
        {"documentosFalecido", "{dataEmissao,dono,numero,orgaoEmissao,tipo,ufEmissao}"},
        {"documentosFalecido", "{dataEmissao,dono,numero,tipo,ufEmissao}"},
        {"documentosFalecido", "{dataEmissao,dono,numero,numeroSerie,tipo,ufEmissao}"},
        {"documentosFalecido", "{dataEmissao,dono,numero,tipo}"}, {"documentosFalecido", "{dataEmissao,dono,numero,tipo}"},
        {"documentosFalecido", "{dono,numero,tipo}"}, {"documentosFalecido", "{dono,numero,tipo}"},
        {"cpfFalecidoIgnorado", "false"}, {"documentosFalecidoIgnorado", "false"}, {"eleitor", "true"},
        {"estadoCivil", "CASADO"}, {"estadoCivilIgnorado", "false"},
        {"filiacoesObito",
         "{codigoOcupacaoSDC,dataNascimentoIgnorada,cpfIgnorado,documentosIgnorado,nacionalidade,"
         "nacionalidadeIgnorada,nome,nomeEspecial,nomeIgnorado,paisNascimento,paisNascimentoIgnorado,sexo,"
         "sexoIgnorado,textoLivreMunicipioNaturalidade}"},
        {"filiacoesObito",
         "{codigoIBGEMunicipioNaturalidade,codigoOcupacaoSDC,dataNascimentoIgnorada,cpfIgnorado,documentosIgnorado,"
         "nacionalidade,nacionalidadeIgnorada,nome,nomeEspecial,nomeIgnorado,paisNascimento,paisNascimentoIgnorado,"
         "sexo,sexoIgnorado}"},
        {"horaObito", "14:35"}, {"horaObitoIgnorada", "false"}, {"logradouro", "RUA DAS FLORES"},
        {"logradouroIgnorado", "false"}, {"logradouroObitoIgnorado", "true"}, {"lugarFalecimento", ""},
        {"lugarSepultamentoCemiterio", "SANTO AMARO"}, {"lugarSepultamentoCemiterioIgnorado", "false"},
        {"nacionalidade", "076"}, {"nacionalidadeIgnorada", "false"}, {"nome", "JOSÉ DA SILVA"},
        {"nomeEspecial", "false"}, {"nomeAtestantePrimario", "DR. CARLOS PEREIRA"}, {"nomeDeclarante", "MARIA DA SILVA"},
        {"nomeDeclaranteEspecial", "false"}, {"nomeDeclaranteIgnorado", "false"}, {"nomeIgnorado", "false"},
        {"nomeLocalObito", "HOSPITAL REGIONAL"}, {"nomeLocalObitoIgnorado", "false"}, {"numeroLogradouro", "120"},
        {"numeroLogradouroIgnorado", "false"}, {"numeroLogradouroObito", "500"},
        {"numeroLogradouroObitoIgnorado", "false"}, {"paisNascimento", "076"}, {"paisNascimentoIgnorado", "false"},
        {"sexo", "MASCULINO"}, {"sexoIgnorado", "false"}, {"tipoLocalObito", "HOSPITAL"},
        {"tipoLocalObitoIgnorado", "false"}, {"tipoMorte", "NATURAL"}, {"tipoMorteIgnorado", "false"},
        {"averbacoesObito", "{dataAverbacao,motivoAverbacao,dataMotivoAverbacao,processoJudicial,"
                            "dataSentencaJudicial,dadosComplementares}"},
        {"anotacoesObito", "{dataAnotacao,motivoAnotacao,matricula,dadosComplementares}"},
        {"retificacoesObito", "{dataRetificacao,processoJudicial,dadosComplementares}"},
    };
    // The order matters: the inclusion pass needs entries not yet sent, and the end of the loop
    // body marks them as sent for the alteration pass.
    for (const char* op : {"I", "A"}) {
        SCOPED_TRACE(op);
        const TNoXml raiz = Arquivo(QString::fromLatin1(op));
        const QString elemento = op == QStringLiteral("A") ? "registroObitoAlteracao" : "registroObitoInclusao";
        // Stops the test on a mismatch, since the next lines index children 1 and 2 directly.
        ASSERT_EQ(raiz.NomesFilhos(), (QStringList{"versaoLayoutObito", elemento, elemento}));
        const TNoXml& r = raiz.filhos[1];
        const TNoXml& t = raiz.filhos[2];
        VerificaObito(r);
        VerificaObito(t);
        const auto filhos = Filhos(r);
        // Past the head of 12 (no judge, no sentence, nothing missing).
        ASSERT_EQ(filhos.size(), 12 + registro.size());
        // The size check above keeps begin() + 12 within range. The parentheses matter too: with
        // braces, the vector would be deduced as one holding the two iterators.
        EXPECT_EQ(std::vector(filhos.begin() + 12, filhos.end()), registro);
        EXPECT_EQ(r.Texto("justificativaAusenciaCamposObrigatorios"), QString());
        // Paths count repeated elements from zero, in the order of the file, so these indexes also
        // fix the order of the documents and put the mother before the father.
        VerificaTextos(r, {
            {"beneficiosPrevidenciarios/numeroBeneficio", "1234567890"},
            {"documentosDeclarante[0]/dono", "DECLARANTE"}, {"documentosDeclarante[0]/numero", "52998224725"},
            {"documentosDeclarante[1]/numero", "1234567"}, {"documentosDeclarante[1]/orgaoEmissao", "10"},
            {"documentosDeclarante[1]/ufEmissao", "50"},
            {"documentosDeclarante[1]/dataEmissao", "2000-02-03T00:00:00-04:00"},
            {"documentosDeclarante[2]/tipo", "CNH"}, {"documentosDeclarante[3]/tipo", "CTPS"},
            {"documentosDeclarante[3]/numeroSerie", "001"},
            {"documentosFalecido[0]/tipo", "CPF"}, {"documentosFalecido[0]/dono", "FALECIDO"},
            {"documentosFalecido[1]/tipo", "RG"}, {"documentosFalecido[1]/orgaoEmissao", "01"},
            {"documentosFalecido[2]/tipo", "CNH"}, {"documentosFalecido[2]/ufEmissao", "35"},
            {"documentosFalecido[3]/tipo", "CTPS"}, {"documentosFalecido[4]/tipo", "PASSAPORTE"},
            {"documentosFalecido[5]/tipo", "NIT"}, {"documentosFalecido[5]/numero", "12345678901"},
            {"documentosFalecido[6]/tipo", "RNE"}, {"documentosFalecido[6]/numero", "V123456"},
            {"documentosFalecido[7]/tipo", "TITULO_DE_ELEITOR"},
            // The mother born in a Brazilian city without a valid code, the father in Dourados.
            {"filiacoesObito[0]/nome", "ROSA D'ÁVILA"}, {"filiacoesObito[0]/sexo", "FEMININO"},
            {"filiacoesObito[0]/textoLivreMunicipioNaturalidade", "CAMPINAS SP"},
            {"filiacoesObito[0]/codigoOcupacaoSDC", "-2"},
            {"filiacoesObito[1]/codigoIBGEMunicipioNaturalidade", "500370"},
            {"filiacoesObito[1]/nome", "JOÃO D'ÁVILA"}, {"filiacoesObito[1]/sexo", "MASCULINO"},
            {"averbacoesObito/motivoAverbacao", "OUTROS"}, {"anotacoesObito/motivoAnotacao", "NASCIMENTO"},
        });
        // A death abroad brings in the foreign address, empty and flagged as unknown, and the
        // country of death. The Livro E row has no nature of death, and tipoMorte is still
        // NATURAL.
        VerificaTextos(t, {
            {"justificativaAusenciaCamposObrigatorios", NAO_INFORMADO}, {"dataObito", "20/11/2026"}, {"horaObito", "10:15"},
            {"beneficiosPrevidenciarios", AUSENTE}, {"beneficiosPrevidenciariosIgnorado", "true"},
            {"enderecoLocalObitoEstrangeiro", ""}, {"enderecoLocalObitoEstrangeiroIgnorado", "true"},
            {"paisFalecimento", "620"}, {"declaracaoObito", ""}, {"declaracaoObitoIgnorada", "true"},
            {"tipoMorte", "NATURAL"}, {"estadoCivil", AUSENTE}, {"estadoCivilIgnorado", "true"},
            {"documentosFalecido[0]/tipo", "CPF"}, {"documentosFalecido[1]/tipo", "RG"},
            {"documentosFalecido[1]/dataEmissao", "1990-01-02T00:00:00-04:00"},
            {"documentosFalecidoIgnorado", "false"}, {"nomeAtestantePrimario", "DR. ANTÓNIO"},
            {"nomeDeclarante", "JOANA LUSO"}, {"lugarSepultamentoCemiterio", "SANTO AMARO"},
            {"filiacoesObito[0]/nome", "INÊS LUSO"}, {"filiacoesObito[1]/nomeIgnorado", "true"},
            {"causaMorteConhecida", ""}, {"causaMorteConhecidaIgnorada", "true"}, {"tipoLocalObito", AUSENTE},
            {"tipoLocalObitoIgnorado", "true"}, {"codigoIBGEMunicipioNaturalidade", AUSENTE},
            {"retificacoesObito/processoJudicial", "55/2026"},
        });
        // Marks both entries as sent and unaltered, the state in which the second pass must still
        // find them as alterations.
        Sql("UPDATE OBITO SET ENVIADO_SIRC = CURRENT_DATE, ALTERADO_SIRC = 'N'");
        Sql("UPDATE LIVROE SET ENVIADO_SIRC = CURRENT_DATE, ALTERADO_SIRC = 'N'");
    }
}

// Each case changes a few values of the complete death and checks only the elements that depend on
// them. All cases share one file, which also shows that the records do not affect each other.
TEST_F(ObitoSIRC, EachValueGivesItsElementsAsTheDeathTablesSay)
{
    using F = std::function<void(TObitoCTR&)>;
    const struct TCaso {
        // Name of the deceased and also the key by which the record is found again, so it has to
        // be unique among the cases.
        const char* nome;
        F ajuste;
        // Paths with their expected text. AUSENTE means the element must not be there at all,
        // while an empty string means it is there without content.
        std::vector<std::pair<const char*, QString>> textos;
    } casos[] = {
        // A known birth date hides the age; without one the age goes in years only.
        {"ALVARO COM DATA", {}, {{"dataNascimentoFalecido", "1950-04-02T00:00:00-04:00"}, {"idade", AUSENTE}}},
        {"BENTO EM ANOS",
         [](TObitoCTR& o) {
             o.DATANASC = TDateTime();
             o.IDADE = "45";
             o.UDVIDA = "A";
         },
         {{"dataNascimentoFalecido", AUSENTE}, {"dataNascimentoFalecidoIgnorada", "true"}, {"idade", "45"},
          {"justificativaAusenciaCamposObrigatorios", NAO_INFORMADO}}},
        {"CELIA EM MESES",
         [](TObitoCTR& o) {
             // Three months cannot be given in whole years, so idade is left out rather than
             // written as 3 or 0.
             o.DATANASC = TDateTime();
             o.IDADE = "3";
             o.UDVIDA = "M";
             o.SEXO = "F";
         },
         {{"idade", AUSENTE}, {"dataNascimentoFalecidoIgnorada", "true"}, {"sexo", "FEMININO"}}},
        {"DANILO CIVIL CINCO",
         [](TObitoCTR& o) {
             o.ESTADOCIVILFALECIDO = "5";
             o.RACA_COR = "6";
         },
         {{"estadoCivil", AUSENTE}, {"estadoCivilIgnorado", "true"}, {"corPele", AUSENTE}, {"corPeleIgnorada", "true"},
          {"justificativaAusenciaCamposObrigatorios", NAO_INFORMADO}}},
        {"EDSON CIVIL ZERO", [](TObitoCTR& o) { o.ESTADOCIVILFALECIDO = "0"; },
         {{"estadoCivil", AUSENTE}, {"estadoCivilIgnorado", "true"}}},
        {"FLAVIO VIUVO", [](TObitoCTR& o) { o.ESTADOCIVILFALECIDO = "3"; }, {{"estadoCivil", "VIUVO"}}},
        // A CPF alone leaves the deceased without documents.
        {"GILSON SO CPF",
         [](TObitoCTR& o) {
             // The passport and PIS dates stay filled, which shows that a date without its number
             // yields no document. The CPF is still written as a document, yet
             // documentosFalecidoIgnorado is true because it looks only at the others.
             o.RG_NUMERO = o.RG_ORGAOEMISSOR = o.RG_SIGLAORGAO = o.RG_UF = o.CNH = o.CTPS_NUMERO = o.PASSAPORTE =
                 o.PIS_PASEP = o.RNE = o.TITULOELEITORAL = o.CTPS_SERIE = o.CTPS_UF = QString();
             o.CTPS_EMISSAO = TDateTime();
         },
         {{"documentosFalecido[0]/tipo", "CPF"}, {"documentosFalecido[1]", AUSENTE}, {"cpfFalecidoIgnorado", "false"},
          {"documentosFalecidoIgnorado", "true"}}},
        // A CNH or work card without its date is left out.
        {"HELIO SEM DATAS",
         [](TObitoCTR& o) {
             // With CPF, CNH and work card gone, the later documents move up: RG takes index 0 and
             // the passport index 1. On the declarant's side only the CNH drops out, so the CTPS
             // moves from 3 to 2.
             o.CNH_EXPEDICAO = TDateTime();
             o.CTPS_EMISSAO = TDateTime();
             o.DECL_CNH_EXPEDICAO = TDateTime();
             o.CPF = QString();
         },
         {{"documentosFalecido[0]/tipo", "RG"}, {"documentosFalecido[1]/tipo", "PASSAPORTE"},
          {"documentosDeclarante[2]/tipo", "CTPS"}, {"documentosDeclarante[3]", AUSENTE}, {"cpfFalecidoIgnorado", "true"}}},
        {"IVAN VIOLENTO", [](TObitoCTR& o) { o.NATUREZAOBITO = "2"; }, {{"tipoMorte", "VIOLENTA"}}},
        {"JAIME IGNORADA", [](TObitoCTR& o) { o.NATUREZAOBITO = "3"; }, {{"tipoMorte", "NATURAL"}}},
        // A place of death without its own name takes the place's text.
        {"KLEBER NA RUA",
         [](TObitoCTR& o) {
             o.ESTABELECIMENTO_OBITO = QString();
             // Place 4 is VIA_PUBLICA and 1, the default, is HOSPITAL; LUCIO SEM DO uses 7, which
             // has no type and sets tipoLocalObitoIgnorado.
             o.LOCALFALECIMENTO = "4";
         },
         {{"nomeLocalObito", "AV. MATO GROSSO"}, {"tipoLocalObito", "VIA_PUBLICA"}, {"lugarFalecimento", ""}}},
        {"LUCIO SEM DO",
         [](TObitoCTR& o) {
             o.DECL_OBITO = QString();
             o.LOCALFALECIMENTO = "7";
         },
         {{"declaracaoObito", ""}, {"declaracaoObitoIgnorada", "true"}, {"tipoLocalObito", AUSENTE},
          {"tipoLocalObitoIgnorado", "true"}, {"justificativaAusenciaCamposObrigatorios", NAO_INFORMADO}}},
        {"MARCIO SEM BENEFICIO", [](TObitoCTR& o) { o.NB_INSS2 = QString(); },
         {{"beneficiosPrevidenciarios", AUSENTE}, {"beneficiosPrevidenciariosIgnorado", "true"},
          {"justificativaAusenciaCamposObrigatorios", NAO_INFORMADO}}},
        {"NELSON TRES BENEFICIOS",
         [](TObitoCTR& o) {
             // Together with the default in NB_INSS2 this fills all three fields, and the benefits
             // must come out in the order NB_INSS, NB_INSS2, NB_INSS3.
             o.NB_INSS = "111";
             o.NB_INSS3 = "333";
         },
         {{"beneficiosPrevidenciarios[0]/numeroBeneficio", "111"},
          {"beneficiosPrevidenciarios[1]/numeroBeneficio", "1234567890"},
          {"beneficiosPrevidenciarios[2]/numeroBeneficio", "333"}, {"beneficiosPrevidenciariosIgnorado", "false"}}},
        // A nationality written "BRASILEIRA" gives its country but no birthplace code.
        {"OSCAR BRASILEIRO", [](TObitoCTR& o) { o.CODNACAO = 1; },
         {{"nacionalidade", "076"}, {"codigoIBGEMunicipioNaturalidade", AUSENTE}}},
        {"PAULO SEM PAI",
         [](TObitoCTR& o) {
             o.NOMEPAI = QString();
             // This word in place of a real name is what turns nomeDeclaranteEspecial to true.
             o.DECLARANTE = "DESCONHECIDO";
             o.TITULOELEITORAL = QString();
         },
         {{"filiacoesObito[1]/nomeIgnorado", "true"}, {"filiacoesObito[0]/nomeIgnorado", "false"},
          {"nomeDeclaranteEspecial", "true"}, {"justificativaAusenciaCamposObrigatorios", NAO_INFORMADO}}},
        {"QUINTINO SEM HORA", [](TObitoCTR& o) { o.HORAOBITO = TDateTime(); },
         {{"horaObito", AUSENTE}, {"horaObitoIgnorada", "true"}, {"justificativaAusenciaCamposObrigatorios", NAO_INFORMADO}}},
    };
    for (const TCaso& c : casos)
        Entrada(QString::fromUtf8(c.nome), c.ajuste);
    const TNoXml raiz = Arquivo(QStringLiteral("I"));
    // One record per case plus the leading versaoLayoutObito element.
    ASSERT_EQ(raiz.filhos.size(), std::size(casos) + 1);
    for (const TCaso& c : casos) {
        SCOPED_TRACE(c.nome);
        // Found by name and not by position, so the cases do not depend on the order in which the
        // procedure returns its rows.
        const TNoXml* r = RegistroDe(raiz, QStringLiteral("nome"), QString::fromUtf8(c.nome));
        // Ends the test before the null pointer is dereferenced below.
        ASSERT_NE(r, nullptr);
        VerificaObito(*r);
        VerificaTextos(*r, c.textos);
    }
}
