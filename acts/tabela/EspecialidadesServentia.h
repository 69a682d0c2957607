#pragma once
// Which services the office holds, from its own record (ZIDAZUZO row 1),
// read once for the run: the act codes it may charge follow from them.
struct TEspecialidadesServentia {
    bool OficioNotas = false;
    bool RegistroCivil = false;
    bool RegistroImoveis = false;
    bool Protesto = false;
    bool RegistroTitulos = false;

    // The office's flags, read at the first call.
    static const TEspecialidadesServentia& Atual();
    // Replaces them for the rest of the run (the office record was saved).
    static void Define(const TEspecialidadesServentia& p_Especialidades);
    // Forgets them: the next Atual reads the record again.
    static void Esquece();
};
