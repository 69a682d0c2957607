/*
 * Sets up the data and helpers that the death entry tests share. SetUp seeds the rows that entries
 * refer to and then fills the process-wide statics for the office, the locality, the server day
 * and the program clock; TearDown resets the clock, the server day and the office code. A test
 * either takes an unsaved object from Preenchida and hands it to Grava, or plants a bare row with
 * GravaObito, which goes round the object and its checks. Linha and Pedidos read the outcome over
 * a fresh connection, so they see committed data and nothing still held in an open transaction.
 */
#pragma once
// Death entries on a fresh database: the registers they point to, the
// office's parameters, an entry filled through every section routine, the
// one save road (statements, then the script in one transaction), rows read
// back on a connection of their own, and the release requests as stored.
#include "acts/memoria/DadosCartorioMemoria.h"
#include "core/data/FbCliente.h"
#include "core/data/RelogioPrograma.h"
#include "core/state/Cartorio.h"
#include "core/state/DataServidor.h"
#include "death/ObitoCTR.h"
#include "shell/empresa/InfoEmpresa.h"
#include "tests/users/ImprimeTexto.h"
#include "tests/users/liberacao/LiberacaoBanco.h"

#include <QDate>
#include <QStringList>

class TTesteObito : public TLiberacaoBanco {
protected:
    void SetUp() override
    {
        // The base fixture goes first, because the Sql calls below need its database.
        TLiberacaoBanco::SetUp();
        Sql("INSERT INTO CIDADE (CODCIDADE, CIDADE, ESTADO, CODIBGE) VALUES (10, 'CAMPO GRANDE', 'MS', '5002704')");
        Sql("INSERT INTO CIDADE (CODCIDADE, CIDADE, ESTADO, CODIBGE) VALUES (11, 'DOURADOS', 'MS', '5003702')");
        Sql("INSERT INTO CIDADE (CODCIDADE, CIDADE, ESTADO, CODIBGE) VALUES (12, 'SANTA BÁRBARA D''OESTE', 'SP', '3545803')");
        Sql("INSERT INTO CEMITERIO (CODCEMITERIO, NOMECEMITERIO, CODCIDADE) VALUES (5, 'SANTO AMARO', 11)");
        Sql("INSERT INTO NACIONALIDADE (CODNACAO, NACIONALIDADE) VALUES (1, 'BRASILEIRA')");
        // Locality 1 is updated, not inserted, so its row must already be there. It gets the same
        // code as TInfoEmpresa::CodServentia, while locality 3 gets 063220, which lets a test tell
        // whose code ended up in a registry number.
        Sql("UPDATE LOCALIDADE SET CODSERVENTIA = '063107' WHERE CODLOCALIDADE = 1");
        Sql("INSERT INTO LOCALIDADE (CODLOCALIDADE, NOMELOCALIDADE, STATUS, DATA_INCORPORACAO, CODSERVENTIA) "
            "VALUES (3, 'DISTRITO', 'A', '2015-06-01', '063220')");
        TDadosCartorioMemoria::Libera();
        TInfoEmpresa::CodServentia = QStringLiteral("063107");
        TCartorio::FolhasObito = 300;
        TCartorio::CodLocalidade = 1;
        TCartorio::CodEscreventePadrao = 2;
        TCartorio::CodNacao = 1;
        // The neutral starting point is a server day equal to the machine's and a program clock
        // with no offset. Tests that move either one start from here.
        DataServidor::Define(Hoje());
        RelogioPrograma::DefineDiferencaMs(0);
    }
    void TearDown() override
    {
        // Google Test runs TearDown even when the body ends early through an ASSERT or a skip, so
        // a clock offset left by a test does not reach the next one.
        RelogioPrograma::DefineDiferencaMs(0);
        DataServidor::Limpa();
        TInfoEmpresa::CodServentia.clear();
        TDadosCartorioMemoria::Libera();
        TLiberacaoBanco::TearDown();
    }

    // Reads the machine's date, not the day held by DataServidor, so a test that moves the server
    // day can still count from this one.
    static TDateTime Hoje() { return TDateTime::DeData(QDate::currentDate()); }
    static TDateTime Data(int p_Ano, int p_Mes, int p_Dia) { return TDateTime::DeData(QDate(p_Ano, p_Mes, p_Dia)); }

    // A new entry filled through every section routine as the death form
    // does, numbered by hand in the registration section.
    static std::unique_ptr<TObitoCTR> Preenchida(const QString& p_Nome, const QString& p_Natimorto, int p_Livro,
                                                 int p_Folha, int p_Termo, const QString& p_HoraObito = "14:35",
                                                 const QString& p_HoraNasc = "  :  ")
    {
        auto o = TObitoCTR::NovoRegistro();
        // Replaces the code that NovoRegistro previewed. The insert puts the real one in the
        // object, and the SIRC test reads it from there after Grava.
        o->CODOBITO = -1;
        const TDateTime hoje = Hoje();
        EXPECT_TRUE(TObitoCTR::Dados_DoRegistro_Para_Classe(*o, p_Livro, p_Folha, p_Termo, "F", "", "",
                                                            p_Natimorto, hoje, hoje, "A", "", "A", "R", 2, 1,
                                                            "Observação do registro", "I"));
        // The death falls on the day before the registration, which satisfies the date order. The
        // gestation period is "5" for a stillbirth and "9" for a death, the value that validation
        // forces on a death anyway.
        EXPECT_TRUE(TObitoCTR::Dados_DoRegistrado_Para_Classe(
            *o, p_Nome, "M", "RUA DAS FLORES", "CENTRO", "120", "79002000", "CASA 2", Data(1950, 4, 2), p_HoraNasc,
            "PEDREIRO", "2", hoje - 1, p_HoraObito, p_Natimorto == "S" ? "5" : "9", "74", "A", "4", "N", "S",
            "ANA E PEDRO", "S", "UMA CASA", "N", "N", "S", "MARIA DA SILVA", "1"));
        // Both names carry an apostrophe and an accent, so saving the entry also exercises quoting
        // and character encoding.
        EXPECT_TRUE(TObitoCTR::Dados_DosPais_Para_Classe(*o, "JOÃO D'ÁVILA", "LAVRADOR", "3", "ROSA D'ÁVILA",
                                                         "DO LAR", "3", 0));
        EXPECT_TRUE(TObitoCTR::Dados_Declarante_Para_Classe(
            *o, "MARIA DA SILVA", "brasileira, casada", "Rua das Flores, 120", "1234567", "10", "SSP", "MS",
            "52998224725", "DR. CARLOS PEREIRA", "CRM-MS 1234", "67", "33214567", "", "", "", "", "",
            TDateTime(), TDateTime(), Data(1990, 1, 5), "N", "", ""));
        EXPECT_TRUE(TObitoCTR::Dados_Testemunha_Para_Classe(*o, "PAULO", "998877", "MOTORISTA", "Rua A, 1", "",
                                                            "", "", "", "", ""));
        EXPECT_TRUE(TObitoCTR::Dados_Obito1_Para_Classe(*o, "INFARTO AGUDO DO MIOCÁRDIO", "Observação do registro",
                                                        "Averbação na certidão"));
        EXPECT_TRUE(TObitoCTR::Dados_Obito2_Para_Classe(*o, "S", "N", "HOSPITAL REGIONAL", "AV. MATO GROSSO", "500",
                                                        "BLOCO B", "CENTRO", "1", "1", ""));
        // The identity card is given complete with number, issuing body and state, since
        // validation accepts all of them or none. The edge-case table breaks it by clearing one
        // part.
        EXPECT_TRUE(TObitoCTR::Dados_Documentos_Para_Classe(
            *o, "", "52998224725", "", TDateTime(), "", "", "", "N", "", "", "", "I", "", "", "", "", "",
            "", TDateTime(), "445566", "10", "SSP", "MS", Data(1970, 3, 1), "0", "", 0, TDateTime(), "", "", "NI",
            "", TDateTime(), TDateTime(), "", "", Data(2001, 1, 1), Data(2030, 1, 1), "", TDateTime()));
        EXPECT_TRUE(TObitoCTR::Dados_Codigos_Para_Classe(*o, 5, 2, 10, 12, 10, 0, 0, 0, 0, 0, 0, 1, 0, 0));
        return o;
    }

    // Inserts (or, with p_Copia, updates) the entry and runs the script.
    static bool Grava(TObitoCTR& p_Objeto, const TModel* p_Copia = nullptr)
    {
        // The script is shared static state, so it is emptied before building; otherwise
        // statements from an earlier save would run along with this one. It is emptied again when
        // building fails.
        TModel::InicializaScript();
        const bool montou = p_Copia ? TModel::Atualizar(p_Objeto, p_Copia) : TModel::Inserir(p_Objeto);
        if (!montou) {
            TModel::InicializaScript();
            return false;
        }
        return TModel::GravaScriptNoBanco();
    }
    // The columns of an entry's row, on a connection of its own, joined by
    // "|"; NULL as "<nulo>".
    QString Linha(int p_CodObito, const QString& p_Colunas) const
    {
        auto con = NovaConexao();
        TComandoFirebird cmd(*con, "SELECT " + p_Colunas + " FROM OBITO WHERE CODOBITO = " + QString::number(p_CodObito));
        cmd.Abre();
        QStringList valores;
        // With no such row the list stays empty and the result is an empty string, while a NULL
        // column shows as "<nulo>". Two columns come back as, for example, "C|reason".
        if (cmd.Proximo())
            for (int i = 0; i < cmd.NumeroColunas(); ++i)
                valores << (cmd.Nulo(i) ? QStringLiteral("<nulo>") : cmd.Valor(i).toString());
        cmd.Fecha();
        return valores.join('|');
    }
    // A stored entry of the numbering given, as an earlier save left it.
    void GravaObito(int p_Cod, int p_Loc, const char* p_Natimorto, int p_Livro, int p_Folha, const char* p_FV,
                    int p_Termo, const char* p_Nome) const
    {
        // The arg calls fill %1 to %8 in order, so they must follow the column order. The name
        // goes in unescaped, so an apostrophe has to arrive doubled. The code is given explicitly
        // and does not move the generator.
        Sql(QStringLiteral("INSERT INTO OBITO (CODOBITO, CODLOCALIDADE, TIPOREGISTRO, NATIMORTO, LIVROOBITO, "
                           "FOLHAOBITO, FRENTEVERSO, ORDEMOBITO, NOME) VALUES (%1, %2, 'R', '%3', %4, %5, '%6', %7, "
                           "'%8')")
                .arg(p_Cod)
                .arg(p_Loc)
                .arg(QLatin1String(p_Natimorto))
                .arg(p_Livro)
                .arg(p_Folha)
                .arg(QLatin1String(p_FV))
                .arg(p_Termo)
                .arg(QString::fromUtf8(p_Nome)));
    }
    // The release requests made so far, each its lines joined by CR LF.
    QStringList Pedidos() const
    {
        // Ordered by code so that a test can compare the sequence of requests. Refused requests
        // are stored as well, so a list may end with one that was turned down.
        QStringList pedidos;
        auto con = NovaConexao();
        TComandoFirebird cmd(*con, "SELECT TEXTO FROM LIBERATRANSACAO ORDER BY CODLIBERACAO");
        cmd.Abre();
        while (cmd.Proximo())
            pedidos << cmd.Valor(0).toString();
        cmd.Fecha();
        return pedidos;
    }
};
