// The two parties of a process: saved and read back with their cities by
// role, their save checks, and the names read for their documents.
#include "tests/marriage/CasamentoBanco.h"

#include <functional>

namespace {

// Drives the two party classes, TNoivoCTR and TNoivaCTR, through building, saving and reading
// back. Parte fills a new record by way of the section copies, so a test starts from a party that
// saves and then spoils just what it is about. Insere runs the checks and the insert, Mensagens
// gives what the user was shown, and Escalar reads the stored columns directly. The other tests
// insert their rows by SQL to check the names read for documents, or only open the consultation
// queries.
class PartesCasamentoTest : public TCasamentoBanco {
protected:
    // A party with everything a save needs, through the section copies.
    template <class T>
    std::unique_ptr<T> Parte(const QString& p_Nome)
    {
        auto p = T::NovoRegistro();
        TDadosPessoaParte pessoa;
        pessoa.Nome = p_Nome;
        // The blanks around this name are deliberate: the stored value must come back as "ANA
        // D'ÁVILA SILVA".
        pessoa.NovoNome = QStringLiteral("  ") + p_Nome + QStringLiteral(" SILVA ");
        pessoa.Profissao = QStringLiteral("PROFESSOR");
        pessoa.EstadoCivil = QStringLiteral("S");
        pessoa.Endereco = QStringLiteral("RUA DAS FLORES");
        pessoa.Bairro = QStringLiteral("CENTRO");
        pessoa.NumeroPredio = QStringLiteral("12");
        // Sex and blood group are handed back as the new record set them, so the copy does not
        // blank the defaults, which are checked later as M with NI for NOIVO and F with no group
        // for NOIVA.
        pessoa.Sexo = p->SEXO;
        pessoa.Grupo_Sanguineo = p->GRUPO_SANG;
        pessoa.ConsentimentoPai = pessoa.ConsentimentoMae = QStringLiteral("N");
        // The seven cities of a party get the distinct codes 101 to 107, so a code that lands in
        // the wrong column can be told from the right one.
        pessoa.CodCidadeRes = 101;
        pessoa.CodCidadeNasc = 102;
        pessoa.DataNascimento = Dia(3, 2, 1990);
        pessoa.Procurador = QStringLiteral("PROCURADOR DE ") + p_Nome;
        EXPECT_TRUE(p->Dados_DaPessoa_Para_Classe(pessoa));
        TDadosGenitorParte pai;
        // The double blank must be stored as a single one, and the apostrophe must survive the
        // SQL.
        pai.Nome = QStringLiteral("JOSÉ  D'ÁVILA");
        pai.CodCidadeRes = 103;
        pai.CodCidadeNasc = 104;
        pai.DataNasc = Dia(1, 1, 1960);
        pai.Falecido = QStringLiteral("N");
        EXPECT_TRUE(p->Dados_DoPai_Para_Classe(pai));
        TDadosGenitorParte mae;
        mae.Nome = QStringLiteral("MARIA DE SOUZA");
        mae.Falecido = QStringLiteral("S");
        mae.CodCidadeRes = 105;
        mae.CodCidadeNasc = 106;
        EXPECT_TRUE(p->Dados_DaMae_Para_Classe(mae));
        TDadosCertidaoParte certidao;
        certidao.CodCidadeCartCert = 107;
        EXPECT_TRUE(p->Dados_OutrosDados_Para_Classe(certidao));
        return p;
    }
};

TEST_F(PartesCasamentoTest, PartesGravadasERelidasComAsCidadesPorPapel)
{
    auto noivo = Parte<TNoivoCTR>(QStringLiteral("JOÃO PEREIRA"));
    auto noiva = Parte<TNoivaCTR>(QStringLiteral("ANA D'ÁVILA"));
    ASSERT_TRUE(Insere(*noivo));
    ASSERT_TRUE(Insere(*noiva));
    // Each table has its own generator, so both keys are 1. GEN_ID with step 0 reads the generator
    // without advancing it.
    EXPECT_EQ(noivo->CODNOIVO, 1);
    EXPECT_EQ(noiva->CODNOIVA, 1);
    EXPECT_EQ(Escalar(QStringLiteral("SELECT GEN_ID(CODNOIVO_GEN, 0) FROM RDB$DATABASE")).toInt(), 1);
    EXPECT_EQ(Escalar(QStringLiteral("SELECT GEN_ID(CODNOIVA_GEN, 0) FROM RDB$DATABASE")).toInt(), 1);

    struct TPapel {
        int valor;
        const char *noivo, *noiva;
    };
    // The same role sits in differently numbered columns of the two tables. The mother's
    // residence, 105, is CODCIDADE_4 in NOIVO but plain CODCIDADE in NOIVA, so a column name must
    // not be carried over from one class to the other.
    const TPapel papeis[] = {
        {101, "CODCIDADE", "CODCIDADE_1"},     // residence
        {102, "CODCIDADE_1", "CODCIDADE_5"},   // birthplace
        {103, "CODCIDADE_2", "CODCIDADE_3"},   // father's residence
        {104, "CODCIDADE_3", "CODCIDADE_4"},   // father's birthplace
        {105, "CODCIDADE_4", "CODCIDADE"},     // mother's residence
        {106, "CODCIDADE_5", "CODCIDADE_2"},   // mother's birthplace
        {107, "CODCIDADE_6", "CODCIDADE_6"},   // certificate's office
    };
    for (const TPapel& p : papeis) {
        SCOPED_TRACE(p.valor);
        EXPECT_EQ(Escalar(QStringLiteral("SELECT %1 FROM NOIVO WHERE CODNOIVO = 1").arg(QLatin1String(p.noivo))).toInt(),
                  p.valor);
        EXPECT_EQ(Escalar(QStringLiteral("SELECT %1 FROM NOIVA WHERE CODNOIVA = 1").arg(QLatin1String(p.noiva))).toInt(),
                  p.valor);
    }
    // Read back from a connection of its own: trimmed names, phonetic keys,
    // the defaults of each table, empty columns as NULL.
    EXPECT_EQ(Escalar(QStringLiteral("SELECT NOVONOMENOIVA FROM NOIVA")).toString(), QStringLiteral("ANA D'ÁVILA SILVA"));
    EXPECT_EQ(Escalar(QStringLiteral("SELECT NOMEPAI FROM NOIVA")).toString(), QStringLiteral("JOSÉ D'ÁVILA"));
    EXPECT_FALSE(Escalar(QStringLiteral("SELECT NOMENOIVO_FONETICO FROM NOIVO")).toString().isEmpty());
    // COALESCE turns the bride's missing blood group into a dash; without it the NULL would
    // swallow the sex as well.
    EXPECT_EQ(Escalar(QStringLiteral("SELECT SEXO || COALESCE(GRUPO_SANG, '-') FROM NOIVO")).toString(), "MNI");
    EXPECT_EQ(Escalar(QStringLiteral("SELECT SEXO || COALESCE(GRUPO_SANG, '-') FROM NOIVA")).toString(), "F-");
    // Read in order: mother deceased S, father deceased N, father's consent N.
    EXPECT_EQ(Escalar(QStringLiteral("SELECT MAEFALECIDA || PAIFALECIDO || CONSENTIMENTOPAI FROM NOIVO")).toString(),
              "SNN");
    EXPECT_EQ(Escalar(QStringLiteral("SELECT PROCURADOR FROM NOIVA")).toString(),
              QStringLiteral("PROCURADOR DE ANA D'ÁVILA"));
    // Parte never fills these two, and they must be stored as NULL rather than as empty text.
    EXPECT_TRUE(Escalar(QStringLiteral("SELECT CPF FROM NOIVO")).isNull());
    EXPECT_TRUE(Escalar(QStringLiteral("SELECT DOCIDENT FROM NOIVO")).isNull());
    EXPECT_EQ(Escalar(QStringLiteral("SELECT DATANASC FROM NOIVA")).toDate(), QDate(1990, 2, 3));

    auto relido = TNoivaCTR::CarregaObjeto(QStringLiteral("1"));
    EXPECT_EQ(relido->NOMENOIVA, QStringLiteral("ANA D'ÁVILA"));
    EXPECT_EQ(relido->CODCIDADE_5, 102);
    // A key text that is not a plain number must not match row 1; the record comes back with key
    // 0.
    EXPECT_EQ(TNoivaCTR::CarregaObjeto(QStringLiteral("1 OR 1=1"))->CODNOIVA, 0);
}

// The saves that the checks of a party refuse or let through.
TEST_F(PartesCasamentoTest, CasosDaGravacaoDasPartes)
{
    struct TCaso {
        const char* nome;
        std::function<void(TParteCasamentoCTR&)> muda;
        bool grava;
        const char* mensagem;  // the last message shown; empty: none
    };
    // The position of a case fixes its key, the first being 101. The queries after the loop read
    // 103 for the complete certificate and 106 for the archive party, so a new case belongs at the
    // end.
    const TCaso casos[] = {
        {"letra C recusada", [](TParteCasamentoCTR& p) { p.DefineValor("LETRALIVRO", "C"); }, false,
         "Letra do Livro da Certidão apresentada pela Noiva é inválida."},
        {"letra minúscula recusada", [](TParteCasamentoCTR& p) { p.DefineValor("LETRALIVRO", "a"); }, false,
         "Letra do Livro da Certidão apresentada pela Noiva é inválida."},
        {"certidão completa sem data",
         [](TParteCasamentoCTR& p) {
             // Book, leaf, term and office are enough: the missing date brings neither a refusal
             // nor a warning. "A123" is split into letter A and book 123.
             TDadosCertidaoParte c;
             c.Letra_E_LivroReg = "A123";
             c.FolhaReg = 10;
             c.TermoReg = 55;
             c.CodCartorioReg = 4;
             p.Dados_OutrosDados_Para_Classe(c);
         },
         true, ""},
        {"certidão sem cartório avisa e grava",
         [](TParteCasamentoCTR& p) {
             // The same certificate without its office. A message alone does not mean a refusal,
             // which is why each case states both the result and the text.
             TDadosCertidaoParte c;
             c.Letra_E_LivroReg = "A123";
             c.FolhaReg = 10;
             c.TermoReg = 55;
             p.Dados_OutrosDados_Para_Classe(c);
         },
         true, "Dados da Certidão apresentada pela Noiva estão incompletos, por favor verifique."},
        {"RG sem órgão recusado",
         [](TParteCasamentoCTR& p) {
             p.DefineValor("RG_NUMERO", "123456789");
             p.DefineValor("RG_UF", "SP");
         },
         false, "Número do RG da Noiva é inválido ou incompleto, por favor verifique."},
        {"acervo sem endereço, profissão e nascimento",
         [](TParteCasamentoCTR& p) {
             // With ACERVO set to S the blanked fields are no longer required. Columns 1 and 5 are
             // the bride's residence and birthplace, and their zeros are replaced by city 10 on
             // saving.
             p.ACERVO = "S";
             for (const char* c : {"ENDERECO", "NUMEROPREDIO", "BAIRRO", "PROFISSAO"})
                 p.DefineValor(QLatin1String(c), QString());
             p.DefineValor("DATANASC", QVariant::fromValue(TDateTime()));
             p.DefineValor("CODCIDADE_1", 0);
             p.DefineValor("CODCIDADE_5", 0);
         },
         true, ""},
        {"sem endereço fora do acervo", [](TParteCasamentoCTR& p) { p.DefineValor("ENDERECO", "  "); }, false,
         "Campo(s) de preenchimento obrigatório: (NOIVA)\r\nEndereço"},
    };
    int chave = 0;
    for (const TCaso& c : casos) {
        SCOPED_TRACE(c.nome);
        // Clears what the previous case left, or its messages would be counted for this one.
        Gravador().Limpa();
        auto noiva = Parte<TNoivaCTR>(QStringLiteral("ANA LIMA"));
        // The key is set by hand, 101 for the first case, so that stored rows can be found whether
        // or not earlier cases were saved.
        noiva->CODNOIVA = ++chave + 100;
        c.muda(*noiva);
        EXPECT_EQ(Insere(*noiva), c.grava);
        const QStringList m = Mensagens();
        // Only the last message is compared, while an empty expectation demands that none was
        // shown.
        if (*c.mensagem)
            EXPECT_EQ(m.value(m.size() - 1), QString::fromUtf8(c.mensagem));
        else
            EXPECT_TRUE(m.isEmpty()) << m.join(" | ").toStdString();
    }
    // The archive party took the office's city for its own two; its address stayed NULL.
    EXPECT_EQ(Escalar("SELECT CODCIDADE_1 || '/' || CODCIDADE_5 FROM NOIVA WHERE CODNOIVA = 106").toString(), "10/10");
    EXPECT_TRUE(Escalar("SELECT ENDERECO FROM NOIVA WHERE CODNOIVA = 106").isNull());
    EXPECT_EQ(Escalar("SELECT LETRALIVRO || LIVRONASCIMENTO FROM NOIVA WHERE CODNOIVA = 103").toString(), "A123");

    // The book text "A" alone: letter A and book 0.
    auto noivo = TNoivoCTR::NovoRegistro();
    TDadosCertidaoParte so;
    so.Letra_E_LivroReg = "A";
    ASSERT_TRUE(noivo->Dados_OutrosDados_Para_Classe(so));
    EXPECT_EQ(noivo->LETRALIVRO, "A");
    EXPECT_EQ(noivo->LIVRONASCIMENTO, 0);
    EXPECT_EQ(noivo->GRUPO_SANG, "NI");
    EXPECT_TRUE(TNoivaCTR::NovoRegistro()->GRUPO_SANG.isEmpty());
}

TEST_F(PartesCasamentoTest, CadaFichaDeNomesGuardaOsDaSuaParte)
{
    Sql("INSERT INTO NACIONALIDADE (CODNACAO, NACIONALIDADE) VALUES (1, 'BRASILEIRA')");
    Sql("INSERT INTO CARTORIOSP (CODCARTORIOSP, NOME, CODCIDADE, CODSERVENTIA, ENDERECO, NUMEROPREDIO, BAIRRO) "
        "VALUES (4, 'CARTÓRIO DO RECIFE', 12, '654321', 'RUA UM', '1', 'CENTRO')");
    Sql("INSERT INTO NOIVO (CODNOIVO, NOMENOIVO, CODCIDADE, CODCIDADE_1, CODNACAO, CODCARTORIO, CODCIDADE_TITULO) "
        "VALUES (1, 'A', 10, 11, 1, 4, 12)");
    Sql("INSERT INTO NOIVO (CODNOIVO, NOMENOIVO, CODCIDADE, CODCIDADE_1) VALUES (2, 'B', 12, 13)");
    // This row lacks CODCIDADE_1, the groom's birthplace, but does have a residence city.
    Sql("INSERT INTO NOIVO (CODNOIVO, NOMENOIVO, CODCIDADE) VALUES (3, 'SEM NATURALIDADE', 12)");
    Sql("INSERT INTO NOIVA (CODNOIVA, NOMENOIVA, CODCIDADE_1, CODCIDADE_5, CODCIDADE, CODCIDADE_TITULO) "
        "VALUES (1, 'C', 13, 12, 11, 10)");

    const auto primeiro = TNoivoCTR::CarregaDadosAdicionaisNoivo(1);
    // Both holders are loaded before either is read, so values shared between them would show as
    // the second party's names in the first.
    const auto segundo = TNoivoCTR::CarregaDadosAdicionaisNoivo(2);
    EXPECT_EQ(primeiro->Valor("CIDADERESNOIVO"), "CAMPINAS");
    EXPECT_EQ(primeiro->Valor("CIDADENASCNOIVO"), QStringLiteral("SANTA BÁRBARA D'OESTE"));
    EXPECT_EQ(primeiro->Valor("NACIONALIDADENOIVO"), "BRASILEIRA");
    EXPECT_EQ(primeiro->Valor("NOMECARTORIO"), QStringLiteral("CARTÓRIO DO RECIFE"));
    // The state comes through the office: CODCARTORIO 4 lies in city 12, which is RECIFE.
    EXPECT_EQ(primeiro->Valor("UFCARTCERTIDAO"), "PE");
    EXPECT_EQ(primeiro->Valor("CODSERVENTIA"), "654321");
    EXPECT_EQ(primeiro->Valor("CIDADEELEITOR"), "RECIFE");
    // Reading the second process's party leaves the first holder as it was.
    EXPECT_EQ(segundo->Valor("CIDADERESNOIVO"), "RECIFE");
    EXPECT_EQ(primeiro->Valor("CIDADERESNOIVO"), "CAMPINAS");
    EXPECT_EQ(primeiro->Nomes().size(), 21);

    // Without a birthplace city every name comes back blank, even that of the residence, city 12,
    // which is filled in.
    const auto semNaturalidade = TNoivoCTR::CarregaDadosAdicionaisNoivo(3);
    for (const QString& n : semNaturalidade->Nomes())
        EXPECT_TRUE(semNaturalidade->Valor(n).isEmpty()) << n.toStdString();

    // The bride's columns follow her own layout: residence 13 from CODCIDADE_1, birthplace 12 from
    // CODCIDADE_5 and the mother's residence 11 from CODCIDADE.
    const auto noiva = TNoivaCTR::CarregaDadosAdicionaisNoiva(1);
    EXPECT_EQ(noiva->Valor("CIDADERESNOIVA"), QStringLiteral("BELÉM"));
    EXPECT_EQ(noiva->Valor("CIDADENASCNOIVA"), "RECIFE");
    EXPECT_EQ(noiva->Valor("CIDADERESMAENOIVA"), QStringLiteral("SANTA BÁRBARA D'OESTE"));
    EXPECT_EQ(noiva->Valor("CIDADEELEITORA"), "CAMPINAS");
    EXPECT_EQ(noiva->Valor("UFELEITORA"), "SP");
}

TEST_F(PartesCasamentoTest, AsGradesDeConsultaAbremNoBanco)
{
    // The list holds raw pointers because a unique_ptr cannot be moved out of an initializer list.
    // Each pointer is owned again by dono at the top of its turn and freed at the end of it.
    for (TParteCasamentoCTR* p : {static_cast<TParteCasamentoCTR*>(TNoivoCTR::NovoRegistro().release()),
                                  static_cast<TParteCasamentoCTR*>(TNoivaCTR::NovoRegistro().release())}) {
        std::unique_ptr<TParteCasamentoCTR> dono(p);
        QString s, f, w, fi, o, a, i;
        p->CarregaSelectConsulta(s, f, w, fi, o, a, i);
        EXPECT_TRUE(w.isEmpty() && a.isEmpty() && i.isEmpty());
        // The parts checked as empty are left out of the joined text. The test asks only that the
        // server accepts the query, not that it returns rows.
        EXPECT_TRUE(AbreConsulta(s + " " + f + " " + fi + " " + o));
    }
}

}  // namespace
