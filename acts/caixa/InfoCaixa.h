#pragma once
// The cash-desk information of this workstation: whether a cash-desk period
// is open today, and whether tickets of given prefixes wait in the queue.
#include "core/base/DataHora.h"

#include <QString>

class TInfoCaixa {
public:
    // The process-wide object, made on the first call with the log switch
    // given then (later calls keep it).
    static TInfoCaixa* GetInstance(const QString& p_LogAtivo = QStringLiteral("S"));
    QString LogAtivo() const { return m_LogAtivo; }

    // True when a period opened on the server's date is still open ('A',
    // no closing date); otherwise says "Nenhum caixa aberto com a data de
    // hoje." and answers false.
    bool CaixaAbertoDataAtual();

    // True when a ticket whose prefix is one of the letters waits ('A') on
    // that date. Read through a connection of the caller's thread.
    static bool TemSenhaEmEsperaParaAlerta(const QString& p_Prefixos, TDateTime p_Data);

    // Forgets the object (tests and the program's end).
    static void Libera();

private:
    explicit TInfoCaixa(const QString& p_LogAtivo)
        : m_LogAtivo(p_LogAtivo)
    {
    }
    QString m_LogAtivo;
};
