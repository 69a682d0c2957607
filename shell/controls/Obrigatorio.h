#pragma once
// Whether a panel's value must be given: its caption shows bold when it must.
enum TObrigatorio { Sim, Nao };
