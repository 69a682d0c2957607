#pragma once
// The first names and surnames the name benchmarks combine into their
// persons: common Brazilian names, with spellings the phonetic key joins.
#include "core/base/ChaveFonetica.h"
#include "core/data/FbCliente.h"

#include <QString>

inline const char* const PRENOMES[] = {"MARIA", "JOSE", "ANA", "JOAO", "ANTONIO", "FRANCISCA", "CARLOS", "PAULO",
                                       "PEDRO", "LUCAS", "LUIZ", "MARCOS", "LUIS", "GABRIEL", "RAFAEL", "DANIEL",
                                       "MARCELO", "BRUNO", "EDUARDO", "FELIPE", "WALDIR", "THEREZA", "YARA", "HELENA"};
inline const char* const SOBRENOMES[] = {"SILVA", "SANTOS", "OLIVEIRA", "SOUZA", "RODRIGUES", "FERREIRA", "ALVES",
                                         "PEREIRA", "LIMA", "GOMES", "COSTA", "RIBEIRO", "MARTINS", "CARVALHO",
                                         "ALMEIDA", "LOPES", "SOARES", "FERNANDES", "VIEIRA", "BARBOSA", "ROCHA",
                                         "DIAS", "NASCIMENTO", "ANDRADE", "MOREIRA", "NUNES", "MARQUES", "MACHADO",
                                         "MENDES", "FREITAS", "CARDOSO", "RAMOS", "GONCALVES", "SANTANA", "TEIXEIRA"};

// p_Linhas persons written by p_Insere, a statement run for :I from 0 with
// the person's name in :NOME || ' ' || :NUM and its phonetic key in
// :CHAVE || ' ' || :CHAVENUM: a first name and a surname, the pair
// MOD(:I, pairs), and a six-digit number, :I / pairs, the key the pair's key,
// a blank and the number's. The pairs and the numbers with their keys stay in
// T_NOME_BENCH and T_NUM_BENCH. Answers the number of pairs.
inline int GravaNomesCombinados(TConexaoFirebird& p_Con, int p_Linhas, const QString& p_Insere)
{
    p_Con.Executa(QStringLiteral("CREATE TABLE T_NOME_BENCH (N INTEGER NOT NULL PRIMARY KEY, NOME VARCHAR(40), "
                                 "CHAVE VARCHAR(40))"));
    int n = 0;
    for (const char* p : PRENOMES)
        for (const char* s : SOBRENOMES) {
            const QString nome = QString::fromLatin1(p) + QLatin1Char(' ') + QString::fromLatin1(s);
            p_Con.Executa(QStringLiteral("INSERT INTO T_NOME_BENCH VALUES (%1, '%2', '%3')")
                              .arg(n++)
                              .arg(nome, ChaveFonetica(nome)));
        }
    p_Con.Executa(QStringLiteral("CREATE TABLE T_NUM_BENCH (N INTEGER NOT NULL PRIMARY KEY, TEXTO VARCHAR(6), "
                                 "CHAVE VARCHAR(6))"));
    for (int k = 0; k <= p_Linhas / n; ++k) {
        const QString num = QStringLiteral("%1").arg(k, 6, 10, QLatin1Char('0'));
        p_Con.Executa(
            QStringLiteral("INSERT INTO T_NUM_BENCH VALUES (%1, '%2', '%3')").arg(k).arg(num, ChaveFonetica(num)));
    }
    p_Con.Executa(QStringLiteral("EXECUTE BLOCK AS DECLARE I INTEGER = 0; DECLARE NOME VARCHAR(40); DECLARE CHAVE "
                                 "VARCHAR(40); DECLARE NUM VARCHAR(6); DECLARE CHAVENUM VARCHAR(6); BEGIN WHILE (I < "
                                 "%1) DO BEGIN SELECT NOME, CHAVE FROM T_NOME_BENCH WHERE N = MOD(:I, %2) INTO :NOME, "
                                 ":CHAVE; SELECT TEXTO, CHAVE FROM T_NUM_BENCH WHERE N = :I / %2 INTO :NUM, "
                                 ":CHAVENUM; %3 I = I + 1; END END")
                      .arg(QString::number(p_Linhas), QString::number(n), p_Insere));
    return n;
}
