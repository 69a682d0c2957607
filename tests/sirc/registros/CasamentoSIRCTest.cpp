// The marriage records of the SIRC movement file, built from the rows of the
// candidate procedures over entries the marriage and party record classes
// saved and Livro E transcriptions, and read back against the marriage
// element tables below.
#include "marriage/casamento/CasamentoCTR.h"
#include "marriage/partes/NoivaCTR.h"
#include "marriage/partes/NoivoCTR.h"
#include "sirc/casamento/CasamentoSIRC.h"
#include "tests/marriage/CasamentoBanco.h"
#include "tests/sirc/registros/RegistrosSIRCTeste.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

using namespace RegistrosSIRCTeste;

namespace {

// Runs the whole path of a marriage record, from stored rows to the XML read back. Entrada and
// Transcricao store the input and Averbacoes adds annotations; Arquivo then walks the candidates,
// collects them in one list, writes the document of one operation and returns it as a tree.
// VerificaRegistro checks that tree against the element tables, while the tests compare the texts.
// Rows have to be stored before Arquivo runs, and the first test marks them as sent after the
// inclusion file was read. The constant is the justification text both kinds of record are
// expected to carry.
const QString J = QStringLiteral("NÃO INFORMADO OU NÃO APRESENTADO");

// The record: the head, the marriage, then (after the annotation blocks) the spouses.
const std::vector<TElemento> REGISTRO = ComCabecalho({
    {"codigoMunicipioIBGECasamentoReligioso", false}, {"dataCelebracaoCasamento", false},
    {"dataCelebracaoCasamentoIgnorada", true}, {"dataPublicacaoProclamas", false},
    {"descricaoLocalCasamentoReligioso", false}, {"nomeCelebranteCasamentoReligioso", false},
    {"nomeCelebranteCasamentoReligiosoEspecial", false}, {"paisCelebracaoCasamento", false},
    {"regimeCasamento", false}, {"conjuge1", true}, {"conjuge2", true},
});
// REGISTRO does not list these names, so VerificaRegistro takes them out before it checks the
// order and tests their place separately. A further kind of block has to be added here, or it
// would be checked as an ordinary element.
const QStringList BLOCOS{"averbacoesCasamento", "anotacoesCasamento", "retificacoesCasamento"};
// documentosConjuge stands three times for a CPF, a CNH and an RG, in that order, and
// filiacoesConjuge twice for father and mother. The elements marked true are ones both spouses of
// the first test carry, if need be with an empty text; among the others is
// complementoLogradouroConjuge, which the groom has and the bride lacks.
const std::vector<TElemento> CONJUGE = {
    {"bairroConjuge", false}, {"codigoIBGEMunicipioLogradouroConjuge", false},
    {"codigoIBGEMunicipioLogradouroConjugeIgnorado", true}, {"codigoIBGEMunicipioNaturalidade", false},
    {"codigoOcupacaoSDC", false}, {"codigoOcupacaoSDCIgnorado", true}, {"complementoLogradouroConjuge", false},
    {"dataNascimento", false}, {"dataNascimentoIgnorada", true}, {"documentosConjuge", false},
    {"documentosConjuge", false}, {"documentosConjuge", false}, {"cpfConjugeIgnorado", true},
    {"documentosConjugeIgnorado", true}, {"filiacoesConjuge", true}, {"filiacoesConjuge", true},
    {"logradouroConjuge", false}, {"logradouroConjugeIgnorado", true}, {"municipioNaturalidadeIgnoradoDuplo", false},
    {"nacionalidade", false}, {"nacionalidadeIgnorada", true}, {"nome", true}, {"nomeEspecial", true},
    {"nomeConjugePosCasamento", true}, {"nomeConjugePosCasamentoEspecial", false},
    {"nomeConjugePosCasamentoIgnorado", true}, {"numeroLogradouroConjuge", true},
    {"numeroLogradouroConjugeIgnorado", true}, {"paisNascimento", false}, {"paisNascimentoIgnorado", true},
    {"sexo", true}, {"textoLivreMunicipioNaturalidade", false},
};
// A spouse's parent with a name. Unlike a parent in the birth record, this one can have a death
// date and an address, but no documents, age or grandparents.
const std::vector<TElemento> FILIACAO = {
    {"bairro", false}, {"codigoIBGEMunicipioLogradouro", false}, {"codigoIBGEMunicipioNaturalidade", false},
    {"dataFalecimento", false}, {"dataFalecimentoIgnorada", true}, {"dataNascimento", false},
    {"dataNascimentoIgnorada", true}, {"logradouro", false}, {"nacionalidade", false},
    {"nacionalidadeIgnorada", true}, {"nome", true}, {"nomeEspecial", true}, {"nomeIgnorado", true},
    {"numeroLogradouro", false}, {"paisNascimento", false}, {"paisNascimentoIgnorado", true}, {"sexo", true},
    {"sexoIgnorado", true},
};
// A parent without a name is reduced to these six elements with these texts.
// dataNascimentoIgnorada and nomeEspecial are not among them, although FILIACAO marks both true,
// so a nameless parent cannot be checked against that table.
const std::vector<std::pair<QString, QString>> FILIACAO_SEM_NOME = {
    {"dataFalecimentoIgnorada", "true"}, {"nacionalidadeIgnorada", "true"}, {"nome", ""},
    {"nomeIgnorado", "true"}, {"paisNascimentoIgnorado", "true"}, {"sexoIgnorado", "true"},
};

// Checks the order in two steps: the record without its blocks against REGISTRO, then the place of
// the blocks through a joined string of names. The spouses and their parents follow. A failed
// ASSERT leaves this function but not the test that called it, which goes on with its own
// comparisons.
void VerificaRegistro(const TNoXml& r)
{
    // The annotation blocks stand together just before the spouses.
    TNoXml semBlocos{r.nome, r.texto, {}};
    QStringList nomes;
    for (const TNoXml& f : r.filhos) {
        // Every block gets the same mark, so the joined string shows where blocks stand but not
        // which kind came first. Their order among themselves is compared by the full list in the
        // first test.
        nomes << (BLOCOS.contains(f.nome) ? QStringLiteral("<bloco>") : f.nome);
        if (!BLOCOS.contains(f.nome))
            semBlocos.filhos.push_back(f);
    }
    VerificaOrdem(semBlocos, REGISTRO);
    const QString juntos = nomes.join(',');
    // With the spouses required at the very end, a block placed after them fails here; the pattern
    // below could not see it.
    EXPECT_TRUE(juntos.endsWith(QStringLiteral("conjuge1,conjuge2")));
    // The lookahead finds a block followed by anything other than another block or conjuge1, such
    // as one standing before regimeCasamento. A record without blocks passes, since the pattern
    // then finds nothing.
    EXPECT_FALSE(juntos.contains(QRegularExpression(QStringLiteral("<bloco>,(?!<bloco>|conjuge1)")))) << juntos.toStdString();
    for (const char* conjuge : {"conjuge1", "conjuge2"}) {
        const TNoXml* c = No(r, QString::fromLatin1(conjuge));
        // The pointer is dereferenced just below, so a missing spouse has to stop the function
        // here.
        ASSERT_NE(c, nullptr);
        VerificaOrdem(*c, CONJUGE);
        VerificaFiliacoes(*c, QStringLiteral("filiacoesConjuge"), FILIACAO, FILIACAO_SEM_NOME);
    }
}

// Fixture that holds the input builders and Arquivo. What Entrada and Transcricao store are the
// defaults the expected lists are written for, so changing a value here means changing the
// expectations of both tests.
class CasamentoSIRC : public TCasamentoBanco {
protected:
    void SetUp() override
    {
        // The base set-up has to come first. Entrada also uses cities 10, 11 and 12, which are not
        // among the inserts below and must already exist once it has run.
        TCasamentoBanco::SetUp();
        // Code 1 is expected as 076 and code 2 as 620 when the birthplace agrees. A parent born in
        // a Brazilian city is written as 076 even with code 2 stored.
        Sql("INSERT INTO NACIONALIDADE (CODNACAO, NACIONALIDADE) VALUES (1, 'BRASILEIRA')");
        Sql("INSERT INTO NACIONALIDADE (CODNACAO, NACIONALIDADE) VALUES (2, 'PORTUGUESA')");
        // Brazilian cities whose stored code is no municipality's, one without its name.
        Sql("INSERT INTO CIDADE (CODCIDADE, CIDADE, ESTADO, CODIBGE, PAIS) VALUES (14, 'SUMARÉ', 'SP', '9800000', 'BRASIL')");
        // The name is a single blank, not NULL. The case that uses this city expects the free text
        // NADA CONSTA, so blanks have to count as no name.
        Sql("INSERT INTO CIDADE (CODCIDADE, CIDADE, ESTADO, CODIBGE, PAIS) VALUES (16, ' ', 'SP', '9800000', 'BRASIL')");
        // The foreign city: birthplace of the transcription's groom and of one case, and place of
        // the transcribed marriage. Its country is expected as 620, and its stored code is not
        // expected in any element.
        Sql("INSERT INTO CIDADE (CODCIDADE, CIDADE, ESTADO, CODIBGE, PAIS) VALUES (15, 'LISBOA', 'EX', '9999999', "
            "'PORTUGAL')");
    }

    // A religious marriage with its parties saved by their record classes,
    // changed as the case needs.
    void Entrada(const QString& p_Noivo, const std::function<void(TNoivoCTR&, TNoivaCTR&, TCasamentoCTR&)>& p_Ajuste = {})
    {
        // One number serves as key of both spouses and as offset of folio and term. The first
        // entry gets n = 1, hence the folha 11 and termo 41 that the first test expects.
        const int n = ++m_Entradas;
        TNoivoCTR v;
        v.CODNOIVO = n;
        v.NOMENOIVO = p_Noivo;
        v.SEXO = "M";
        v.ESTADOCIVILNOIVO = "S";
        v.PROFISSAO = "PEDREIRO";
        v.DATANASC = Dia(15, 3, 1990);
        v.CPF = "11144477735";
        v.ENDERECO = "RUA UM";
        v.NUMEROPREDIO = "10";
        v.BAIRRO = "CENTRO";
        v.COMPLEMENTO = "AP 2";
        // For the groom CODCIDADE is the address and CODCIDADE_1 the birthplace: city 10 comes out
        // as 350950 in the address, city 11 as 354580 in the birthplace.
        v.CODCIDADE = 10;
        v.CODCIDADE_1 = 11;
        v.CODNACAO = 1;
        // Number, state and date of the CNH belong together: a case below clears the date alone
        // and expects the whole document to vanish, with the RG moving up to second place.
        v.CNH = "12345678900";
        v.CNH_UF = "SP";
        v.CNH_EXPEDICAO = Dia(1, 1, 2015);
        v.RG_NUMERO = "123456";
        // The stored issuer 90 is expected as 01 in orgaoEmissao, so the code is translated and
        // not copied.
        v.RG_SIGLAORGAO = "90";
        v.RG_UF = "SP";
        v.RG_EXPEDICAO = Dia(6, 5, 2010);
        v.NOMEPAI = "PEDRO DA SILVA";
        v.ENDERECOPAI = "RUA TRES";
        v.NUMEROPREDIOPAI = "7";
        v.BAIRROPAI = "VILA";
        v.CODCIDADE_2 = 10;
        // The father's birthplace, expected as 261160. It outweighs the nationality 2 set on the
        // next line.
        v.CODCIDADE_3 = 12;
        v.CODNACAO_1 = 2;
        v.DATANASCPAI = Dia(1, 1, 1960);
        // Dia takes day, month, year: this is 2 January 2020, expected as 2020-01-02.
        v.DATAOBITOPAI = Dia(2, 1, 2020);
        v.NOMEMAE = "MARIA DA SILVA";
        // The mother has a nationality but no birthplace. Her nationality is expected to be absent
        // and marked as ignored, so the code alone is not enough.
        v.CODNACAO_2 = 2;
        TNoivaCTR a;
        a.CODNOIVA = n;
        a.NOMENOIVA = "ANA SOUZA";
        // The groom gets no new name, so the first test sees both forms: a filled
        // nomeConjugePosCasamento for the bride, and an empty one with its ignored mark for him.
        a.NOVONOMENOIVA = "ANA SOUZA DA SILVA";
        a.SEXO = "F";
        a.ESTADOCIVILNOIVA = "S";
        a.PROFISSAO = "PROFESSORA";
        a.DATANASC = Dia(20, 7, 1992);
        a.CPF = "52998224725";
        a.ENDERECO = "RUA DOIS";
        a.NUMEROPREDIO = "20";
        a.BAIRRO = "JARDIM";
        // The bride's columns are numbered differently from the groom's: CODCIDADE_1 is her
        // address here and CODCIDADE_5 her birthplace. Copying the groom's lines would swap the
        // meanings.
        a.CODCIDADE_1 = 10;
        a.CODCIDADE_5 = 14;
        a.CODNACAO = 1;
        a.NOMEMAE = "RITA SOUZA";
        auto c = TCasamentoCTR::NovoRegistro();
        c->CODNOIVO = c->CODNOIVA = n;
        c->DATADIGITADO = DataServidor::Valor();
        c->TipoCadastro = TTipoCadastro::tcCasamento;
        c->NUMERACAOMANUAL = true;
        c->LIVROCASAMENTO = 3;
        c->FOLHACASAMENTO = 10 + n;
        c->FRENTEVERSO = "F";
        c->ORDEMCASAMENTO = 40 + n;
        // The matricula repeats the folio and term set above, padded to three digits: for n = 1 it
        // ends in 011, 0000, 041 and 12, which makes 32 digits. rightJustified does not shorten
        // longer numbers, so a term above 999 would lengthen it.
        c->MATRICULA = QStringLiteral("12345601552026300003") + QString::number(10 + n).rightJustified(3, '0') +
                       QStringLiteral("0000") + QString::number(40 + n).rightJustified(3, '0') + QStringLiteral("12");
        // The registration date has to fall in May 2026, the period Arquivo asks for. The banns'
        // date below lies in April and is written all the same.
        c->DATACASAMENTO = Dia(10, 5, 2026);
        c->DATAREGISTRO = Dia(10, 5, 2026);
        c->DATAPUBLICACAO = Dia(20, 4, 2026);
        c->TIPOCASAMENTO = "R";
        c->CELEBRANTE = "PADRE JOÃO";
        c->NOMELOCALCASAMENTO = "IGREJA MATRIZ";
        // The same city 10 is written here with seven digits, 3509502, while the spouses' elements
        // carry the six digits 350950.
        c->CODCIDADE = 10;
        c->REGIMEDEBENS = "SB";
        c->OBSERVACAO = "Casamento religioso.";
        // The adjustment runs after all defaults, so it can override any of them, and before the
        // inserts. The check is needed because calling an empty std::function throws.
        if (p_Ajuste)
            p_Ajuste(v, a, *c);
        // The names are copied after the adjustment, so a case that renames a spouse changes the
        // marriage row too.
        c->NOMENOIVO = v.NOMENOIVO;
        c->NOMENOIVA = a.NOMENOIVA;
        // The spouses are stored before the marriage that carries their keys. EXPECT lets the
        // remaining inserts run, so one failing run shows the messages of all three.
        EXPECT_TRUE(Insere(v)) << Mensagens().join('|').toStdString();
        EXPECT_TRUE(Insere(a)) << Mensagens().join('|').toStdString();
        EXPECT_TRUE(Insere(*c)) << p_Noivo.toStdString() << ": " << Mensagens().join('|').toStdString();
    }
    // GoogleTest builds a new fixture object for each test, so the count, and with it the keys,
    // starts again in every test.
    int m_Entradas = 0;

    // A Livro E transcription of a civil marriage in Lisbon: the groom the
    // participant of role 21, the bride of role 20.
    void Transcricao(int p_Cod)
    {
        Sql(QStringLiteral("INSERT INTO CLIENTE (CODCLIENTE, NOME, TIPOCLIENTE, CPF, SEXO, NOMEPAI, NOMEMAE, CODNACAO, "
                           "CODCIDADE_1, DATANASCIMENTO) VALUES (%1, 'MANUEL LUSO', 'F', NULL, 'M', 'VASCO LUSO', "
                           "'INÊS LUSO', 2, 15, '1985-02-03')")
                .arg(100 + p_Cod));
        // NOMEPAI is NULL, so the bride's first parent has to come out as a nameless one while
        // LAURA PRADO stays in second place.
        Sql(QStringLiteral("INSERT INTO CLIENTE (CODCLIENTE, NOME, TIPOCLIENTE, CPF, SEXO, NOMEPAI, NOMEMAE, CODNACAO, "
                           "CODCIDADE_1, DATANASCIMENTO) VALUES (%1, 'JULIA PRADO', 'F', '52998224725', 'F', NULL, "
                           "'LAURA PRADO', 1, 10, '1988-04-05')")
                .arg(200 + p_Cod));
        // The document date, 1 March, lies outside the period and is expected as the celebration
        // date; the registration date, 12 May, lies inside it.
        Sql(QStringLiteral("INSERT INTO LIVROE (CODLIVROE, LIVRO, FOLHA, ORDEM, TIPODOCUMENTO, DATAREGISTRO, DATADOCUMENTO, "
                           "MATRICULA, OBSERVACAO, CODCIDADE, REGIMEBENS, TIPOCASAMENTO, NOVONOMENOIVA, ALTERADO_SIRC) "
                           "VALUES (%1, 3, 4, 5, 'C', '2026-05-12', '2026-03-01', '12345601552026700003004000000599', "
                           "'Transcrito.', 15, 'SO', 'C', 'JULIA PRADO LUSO', 'N')")
                .arg(p_Cod));
        // The role also serves as SEQUENCIA, which keeps the two rows of one transcription apart.
        // Role 21 becomes conjuge1 and role 20 conjuge2, so the spouses do not follow the order of
        // the numbers.
        for (const auto& [cliente, papel] : {std::pair{100 + p_Cod, 21}, std::pair{200 + p_Cod, 20}})
            Sql(QStringLiteral("INSERT INTO CLIENTELIVROE (SEQUENCIA, CODLIVROE, CODCLIENTE, PARTICIPACAO, "
                               "TIPODOCUMENTO) VALUES (%1, %2, %3, %4, 'C')")
                    .arg(papel)
                    .arg(p_Cod)
                    .arg(cliente)
                    .arg(papel));
    }
    void Averbacoes(const char* p_Tabela, const char* p_Chave, const char* p_Numero, int p_Cod)
    {
        for (const QString& sql : AverbacoesSIRC(p_Tabela, p_Chave, p_Numero, p_Cod, QDate(2026, 5, 15), "04"))
            Sql(sql);
    }

    // Registrations and transcriptions go into one list, in that order, so the first test can take
    // child 1 as the registration and child 2 as the transcription. Child 0 is the layout version.
    // The operation is used twice: to choose the candidates and to write the document.
    TNoXml Arquivo(const QString& p_Operacao)
    {
        TSIRC_RC_CASAMENTOList lista;
        std::vector<TRecusaSIRC> recusas;
        for (const bool transcricao : {false, true}) {
            PercorreCandidatos(
                *m_Cliente, transcricao ? "SP_SIRC_TRANSCRICAO_CASAMENTO" : "SP_SIRC_REG_CASAMENTO",
                transcricao ? "O_CODLIVROE" : "O_PROCESSO", p_Operacao,
                [&](TDataSetMemoria& ds) {
                    AdicionaRegistroCASAMENTO(lista, ds, QStringLiteral("1"), CNS,
                                              ds.CampoPorNome("MATRICULA").ComoTexto(), transcricao,
                                              ValoresCasamentoSIRC(ds, transcricao), recusas);
                },
                QStringLiteral("2026-05-01"), QStringLiteral("2026-05-31"));
        }
        // A refused row would be missing from the file, so the list of refusals has to be empty
        // for the later comparisons to mean anything.
        EXPECT_TRUE(recusas.empty());
        TDocumentoMovimentoSIRC doc(TTipoMovimentoSIRC::Casamento);
        lista.GravaRegistros_Casamento_XML(doc, p_Operacao);
        return SalvaELe(doc, "movimentoCasamentoTO");
    }
};

}  // namespace

TEST_F(CasamentoSIRC, ARegistrationAndATranscriptionWithTheirAnnotationsInBothOperations)
{
    Entrada(QStringLiteral("JOÃO DA SILVA"));
    // Entrada returns no key, so the 1 relies on the first marriage stored getting PROCESSO 1.
    // Another marriage saved before it would leave the annotations on the wrong record.
    Averbacoes("AVERBACASAMENTO", "PROCESSO", "NUMAVERBACASA", 1);
    Transcricao(1);
    Averbacoes("AVERBALIVROE", "CODLIVROE", "NUMAVERBALIVROE", 1);
    // The complete list in order, so an extra element fails as well as a missing one. An element
    // with children is shown by their names in braces. paisCelebracaoCasamento is absent because
    // the ceremony took place in a Brazilian city.
    const std::vector<std::pair<QString, QString>> registro = {
        {"acervo", "1"}, {"anoRegistro", "2026"}, {"codServentia", "63107"},
        {"dataRegistro", "2026-05-10T00:00:00-04:00"}, {"dvMatricula", "12"}, {"folha", "11"},
        {"justificativaAusenciaCamposObrigatorios", J}, {"numeroLivro", "3"},
        {"observacoes", "Casamento religioso."}, {"registroJudicial", "false"}, {"termo", "41"}, {"tipoLivro", "3"},
        {"tipoServico", "55"},
        {"codigoMunicipioIBGECasamentoReligioso", "3509502"},
        {"dataCelebracaoCasamento", "2026-05-10T00:00:00-04:00"}, {"dataCelebracaoCasamentoIgnorada", "false"},
        {"dataPublicacaoProclamas", "2026-04-20T00:00:00-04:00"},
        {"descricaoLocalCasamentoReligioso", "IGREJA MATRIZ"}, {"nomeCelebranteCasamentoReligioso", "PADRE JOÃO"},
        {"nomeCelebranteCasamentoReligiosoEspecial", "false"}, {"regimeCasamento", "SEPARACAO_BENS"},
        {"averbacoesCasamento", "{dataAverbacao,motivoAverbacao,dataMotivoAverbacao,processoJudicial,"
                                "dataSentencaJudicial,dadosComplementares}"},
        {"anotacoesCasamento", "{dataAnotacao,motivoAnotacao,matricula,dadosComplementares}"},
        {"retificacoesCasamento", "{dataRetificacao,processoJudicial,dadosComplementares}"},
        {"conjuge1",
         "{bairroConjuge,codigoIBGEMunicipioLogradouroConjuge,codigoIBGEMunicipioLogradouroConjugeIgnorado,"
         "codigoIBGEMunicipioNaturalidade,codigoOcupacaoSDC,codigoOcupacaoSDCIgnorado,complementoLogradouroConjuge,"
         "dataNascimento,dataNascimentoIgnorada,documentosConjuge,documentosConjuge,documentosConjuge,"
         "cpfConjugeIgnorado,documentosConjugeIgnorado,filiacoesConjuge,filiacoesConjuge,logradouroConjuge,"
         "logradouroConjugeIgnorado,municipioNaturalidadeIgnoradoDuplo,nacionalidade,nacionalidadeIgnorada,nome,"
         "nomeEspecial,nomeConjugePosCasamento,nomeConjugePosCasamentoIgnorado,numeroLogradouroConjuge,"
         "numeroLogradouroConjugeIgnorado,paisNascimento,paisNascimentoIgnorado,sexo}"},
        {"conjuge2",
         "{bairroConjuge,codigoIBGEMunicipioLogradouroConjuge,codigoIBGEMunicipioLogradouroConjugeIgnorado,"
         "codigoOcupacaoSDC,codigoOcupacaoSDCIgnorado,dataNascimento,dataNascimentoIgnorada,documentosConjuge,"
         "cpfConjugeIgnorado,documentosConjugeIgnorado,filiacoesConjuge,filiacoesConjuge,logradouroConjuge,"
         "logradouroConjugeIgnorado,municipioNaturalidadeIgnoradoDuplo,nacionalidade,nacionalidadeIgnorada,nome,"
         "nomeEspecial,nomeConjugePosCasamento,nomeConjugePosCasamentoEspecial,nomeConjugePosCasamentoIgnorado,"
         "numeroLogradouroConjuge,numeroLogradouroConjugeIgnorado,paisNascimento,paisNascimentoIgnorado,sexo,"
         "textoLivreMunicipioNaturalidade}"},
    };
    for (const char* op : {"I", "A"}) {
        SCOPED_TRACE(op);
        const TNoXml raiz = Arquivo(QString::fromLatin1(op));
        // One side is a QString, so this compares the text and not the address of the literal.
        const QString elemento = op == QStringLiteral("A") ? "registroCasamentoAlteracao" : "registroCasamentoInclusao";
        // Has to be fatal, because the children are taken by index below.
        ASSERT_EQ(raiz.NomesFilhos(), (QStringList{"versaoLayoutCasamento", elemento, elemento}));
        const TNoXml& r = raiz.filhos[1];
        const TNoXml& t = raiz.filhos[2];
        VerificaRegistro(r);
        VerificaRegistro(t);
        EXPECT_EQ(Filhos(r), registro);
        // Paths number repeated elements from 0. AUSENTE asks for the element to be missing,
        // whereas an empty text asks for it to be present and empty.
        VerificaTextos(r, {
            {"averbacoesCasamento/motivoAverbacao", "DIVORCIO"}, {"anotacoesCasamento/motivoAnotacao", "INTERDICAO"},
            {"conjuge1/bairroConjuge", "CENTRO"}, {"conjuge1/codigoIBGEMunicipioLogradouroConjuge", "350950"},
            {"conjuge1/codigoIBGEMunicipioNaturalidade", "354580"}, {"conjuge1/codigoOcupacaoSDC", "-2"},
            {"conjuge1/dataNascimento", "1990-03-15T00:00:00-04:00"},
            {"conjuge1/documentosConjuge[0]/tipo", "CPF"}, {"conjuge1/documentosConjuge[0]/dono", "CONJUGE1"},
            {"conjuge1/documentosConjuge[1]/tipo", "CNH"}, {"conjuge1/documentosConjuge[1]/ufEmissao", "35"},
            {"conjuge1/documentosConjuge[2]/tipo", "RG"}, {"conjuge1/documentosConjuge[2]/orgaoEmissao", "01"},
            {"conjuge1/documentosConjugeIgnorado", "false"},
            // The father born in Recife is Brazilian whatever is stored; the mother has no birthplace.
            {"conjuge1/filiacoesConjuge[0]/codigoIBGEMunicipioNaturalidade", "261160"},
            {"conjuge1/filiacoesConjuge[0]/nacionalidade", "076"}, {"conjuge1/filiacoesConjuge[0]/paisNascimento", "076"},
            {"conjuge1/filiacoesConjuge[0]/dataFalecimento", "2020-01-02T00:00:00-04:00"},
            {"conjuge1/filiacoesConjuge[0]/dataFalecimentoIgnorada", "false"},
            {"conjuge1/filiacoesConjuge[0]/sexo", "MASCULINO"},
            {"conjuge1/filiacoesConjuge[1]/nacionalidade", AUSENTE}, {"conjuge1/filiacoesConjuge[1]/nacionalidadeIgnorada", "true"},
            {"conjuge1/filiacoesConjuge[1]/paisNascimento", AUSENTE}, {"conjuge1/filiacoesConjuge[1]/paisNascimentoIgnorado", "true"},
            {"conjuge1/filiacoesConjuge[1]/dataFalecimento", AUSENTE}, {"conjuge1/filiacoesConjuge[1]/dataFalecimentoIgnorada", "true"},
            {"conjuge1/filiacoesConjuge[1]/sexo", "FEMININO"},
            {"conjuge1/municipioNaturalidadeIgnoradoDuplo", "false"}, {"conjuge1/nacionalidade", "076"},
            {"conjuge1/nomeConjugePosCasamento", ""}, {"conjuge1/nomeConjugePosCasamentoIgnorado", "true"},
            {"conjuge1/sexo", "MASCULINO"},
            // The bride: a CPF alone still counts as a document; born in a city without a valid code.
            {"conjuge2/documentosConjuge/tipo", "CPF"}, {"conjuge2/documentosConjuge/dono", "CONJUGE2"},
            {"conjuge2/documentosConjugeIgnorado", "false"}, {"conjuge2/textoLivreMunicipioNaturalidade", "SUMARÉ"},
            {"conjuge2/nomeConjugePosCasamento", "ANA SOUZA DA SILVA"}, {"conjuge2/sexo", "FEMININO"},
            {"conjuge2/filiacoesConjuge[0]/nomeIgnorado", "true"},
        });
        // The transcription is checked by selected texts. Its regime SO becomes OUTROS here, while
        // a registration with the same code is expected to write no regimeCasamento at all.
        VerificaTextos(t, {
            {"justificativaAusenciaCamposObrigatorios", J}, {"paisCelebracaoCasamento", "620"},
            {"regimeCasamento", "OUTROS"}, {"dataPublicacaoProclamas", AUSENTE}, {"nomeCelebranteCasamentoReligioso", AUSENTE},
            {"dataCelebracaoCasamento", "2026-03-01T00:00:00-04:00"},
            {"conjuge1/nome", "MANUEL LUSO"}, {"conjuge1/nacionalidade", "620"},
            {"conjuge1/textoLivreMunicipioNaturalidade", ""}, {"conjuge1/municipioNaturalidadeIgnoradoDuplo", AUSENTE},
            {"conjuge1/documentosConjugeIgnorado", "true"}, {"conjuge1/filiacoesConjuge[0]/nome", "VASCO LUSO"},
            // No address comes with a transcription.
            {"conjuge1/logradouroConjuge", AUSENTE}, {"conjuge1/logradouroConjugeIgnorado", "true"},
            {"conjuge1/numeroLogradouroConjuge", ""}, {"conjuge1/numeroLogradouroConjugeIgnorado", "true"},
            {"conjuge2/nome", "JULIA PRADO"}, {"conjuge2/nomeConjugePosCasamento", "JULIA PRADO LUSO"},
            {"conjuge2/codigoIBGEMunicipioNaturalidade", "350950"}, {"conjuge2/textoLivreMunicipioNaturalidade", AUSENTE},
            {"conjuge2/filiacoesConjuge[0]/nomeIgnorado", "true"}, {"conjuge2/filiacoesConjuge[1]/nome", "LAURA PRADO"},
        });
        // Marks the rows as sent after the inclusion file was read. The next pass asks for the
        // alteration file and expects the same two records with the same contents.
        Sql("UPDATE CASAMENTO SET ENVIADO_SIRC = '2026-05-20', ALTERADO_SIRC = 'N'");
        Sql("UPDATE LIVROE SET ENVIADO_SIRC = '2026-05-20', ALTERADO_SIRC = 'N'");
    }
}

TEST_F(CasamentoSIRC, EachValueGivesItsElementsAsTheMarriageTablesSay)
{
    using F = std::function<void(TNoivoCTR&, TNoivaCTR&, TCasamentoCTR&)>;
    // A case is the groom's name, a change to the defaults and the texts it should lead to. The
    // name is also how its record is found, so it must not occur twice.
    const struct TCaso {
        const char* nome;
        F ajuste;
        std::vector<std::pair<const char*, QString>> textos;
    } casos[] = {
        // A civil marriage writes nothing of a ceremony, even with a celebrant stored.
        {"ANTONIO CIVIL",
         [](TNoivoCTR&, TNoivaCTR&, TCasamentoCTR& c) {
             c.TIPOCASAMENTO = "C";
             c.CELEBRANTE = "JUIZ DE PAZ";
             c.REGIMEDEBENS = "SO";
         },
         {{"codigoMunicipioIBGECasamentoReligioso", AUSENTE}, {"descricaoLocalCasamentoReligioso", AUSENTE},
          {"nomeCelebranteCasamentoReligioso", AUSENTE}, {"nomeCelebranteCasamentoReligiosoEspecial", AUSENTE},
          {"regimeCasamento", AUSENTE}}},
        {"BRUNO COMUNHAO PARCIAL", [](TNoivoCTR&, TNoivaCTR&, TCasamentoCTR& c) { c.REGIMEDEBENS = "CP"; },
         {{"regimeCasamento", "COMUNHAO_PARCIAL"}}},
        {"CARLOS UNIVERSAL", [](TNoivoCTR&, TNoivaCTR&, TCasamentoCTR& c) { c.REGIMEDEBENS = "CU"; },
         {{"regimeCasamento", "COMUNHAO_UNIVERSAL"}}},
        {"DANIEL AQUESTOS", [](TNoivoCTR&, TNoivaCTR&, TCasamentoCTR& c) { c.REGIMEDEBENS = "PF"; },
         {{"regimeCasamento", "PARTICIPACAO_FINAL_AQUESTOS"}}},
        // A Brazilian spouse born in a city without a valid code or name.
        {"EDUARDO SEM CIDADE", [](TNoivoCTR& v, TNoivaCTR&, TCasamentoCTR&) { v.CODCIDADE_1 = 16; },
         {{"conjuge1/codigoIBGEMunicipioNaturalidade", AUSENTE},
          {"conjuge1/textoLivreMunicipioNaturalidade", "NADA CONSTA"},
          {"conjuge1/municipioNaturalidadeIgnoradoDuplo", "false"}}},
        // A foreign spouse: the free text stays empty, no double-ignored mark.
        {"FERNANDO PORTUGUES",
         [](TNoivoCTR& v, TNoivaCTR&, TCasamentoCTR&) {
             // Nationality and birthplace are changed together, since a foreign code beside a
             // Brazilian city would not make a clear foreign case.
             v.CODNACAO = 2;
             v.CODCIDADE_1 = 15;
         },
         {{"conjuge1/nacionalidade", "620"}, {"conjuge1/textoLivreMunicipioNaturalidade", ""},
          {"conjuge1/municipioNaturalidadeIgnoradoDuplo", AUSENTE}}},
        // A spouse without documents, street or number.
        {"GUSTAVO SEM PAPEIS",
         [](TNoivoCTR& v, TNoivaCTR&, TCasamentoCTR&) {
             // With CPF, CNH and RG all empty, both ignored marks turn true. The bride of the
             // first test, who has a CPF alone, keeps documentosConjugeIgnorado false.
             v.CPF = v.CNH = v.CNH_UF = v.RG_NUMERO = v.RG_SIGLAORGAO = v.RG_UF = QString();
             v.CNH_EXPEDICAO = v.RG_EXPEDICAO = TDateTime();
         },
         {{"conjuge1/documentosConjuge", AUSENTE}, {"conjuge1/cpfConjugeIgnorado", "true"},
          {"conjuge1/documentosConjugeIgnorado", "true"}}},
        // A CNH without its date is left out.
        {"HENRIQUE CNH SEM DATA", [](TNoivoCTR& v, TNoivaCTR&, TCasamentoCTR&) { v.CNH_EXPEDICAO = TDateTime(); },
         {{"conjuge1/documentosConjuge[1]/tipo", "RG"}, {"conjuge1/documentosConjuge[2]", AUSENTE}}},
        // Without the banns' date.
        {"IGOR SEM PROCLAMAS", [](TNoivoCTR&, TNoivaCTR&, TCasamentoCTR& c) { c.DATAPUBLICACAO = TDateTime(); },
         {{"dataPublicacaoProclamas", AUSENTE}, {"dataCelebracaoCasamentoIgnorada", "false"}}},
        {"JORGE CELEBRANTE FULANO", [](TNoivoCTR&, TNoivaCTR&, TCasamentoCTR& c) { c.CELEBRANTE = "FULANO"; },
         {{"nomeCelebranteCasamentoReligioso", "FULANO"}, {"nomeCelebranteCasamentoReligiosoEspecial", "true"}}},
    };
    for (const TCaso& c : casos)
        Entrada(QString::fromUtf8(c.nome), c.ajuste);
    const TNoXml raiz = Arquivo(QStringLiteral("I"));
    // One child more than there are cases, for the layout version: ten cases give eleven children.
    ASSERT_EQ(raiz.filhos.size(), std::size(casos) + 1);
    for (const TCaso& c : casos) {
        SCOPED_TRACE(c.nome);
        const TNoXml* r = RegistroDe(raiz, QStringLiteral("conjuge1/nome"), QString::fromUtf8(c.nome));
        // Ends the whole test, so the cases after a missing record are not checked in that run.
        ASSERT_NE(r, nullptr);
        VerificaRegistro(*r);
        VerificaTextos(*r, c.textos);
    }
}
