#pragma once
// The automatic act of an entry (its registration, or a communication of
// it): booked at the entry's book and page, with the entry's parties and
// registry number, tied to the entry's row. The one routine that records
// it answers the movement and the seal that act took.
#include "acts/movimento/TiposMovimento.h"
#include "core/base/DataHora.h"
#include "shell/atos/TipoDeDados.h"

#include <QString>
#include <QStringList>

struct TAtoRegistro {
    int CodigoAto = 0;
    TTipoAtoMov Tipo = tamPrincipal;
    TDateTime Data;
    // The book's kind for the act's book designation ("NASCIMENTO"), and
    // the entry's book and page (printed with three digits).
    QString TipoLivro;
    int Livro = 0;
    int Folha = 0;
    QStringList Partes;
    TTipoValorAto TipoValor = tvaGratuito;
    TRequerenteAto Requerente = raOUTROS;
    int QtdeAtos = 1;
    QString Matricula;
    TTabelaRelacionamento Tabela = tbrNENHUMA;
    int Chave = 0;
    bool SeloAntigo = false;
    // The statements join the script the caller has started and commits;
    // the caller already holds the seal stock's lock.
    bool NoScriptDoChamador = false;
};

struct TAtoGravado {
    int Movimento = 0;  // 0: nothing recorded (the clerk was told why)
    QString Selo;       // the seal that act took; empty for none
};

TAtoGravado GravaAtoRegistro(const TAtoRegistro& p_Ato);
