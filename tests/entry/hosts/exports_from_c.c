/* A host written in C: loads the module given as its first argument and
 * calls every export with bad input. The second argument is the credential
 * of the load with a complete session. Each step is printed before it runs,
 * so a host that dies shows where; "fin" means every call came back. */
#include <dlfcn.h>
#include <limits.h>
#include <stdio.h>
#include <stdlib.h>

#include "entry/Exports.h"

static void* module;

static void* entry_point(const char* name) {
    void* address = dlsym(module, name);
    if (!address) {
        fprintf(stderr, "missing export %s\n", name);
        exit(2);
    }
    return address;
}

#define EXPORT(name) ((__typeof__(&name))entry_point(#name))

static void step(const char* what) {
    printf("%s\n", what);
    fflush(stdout);
}

/* A constant text of the host's runtime: count -1, length, characters. */
struct host_text {
    int32_t count;
    int32_t length;
    char16_t chars[8];
};

static void resize_with_bad_input(void) {
    static const struct host_text not_a_number = {-1, 5, u"ancho"};
    static const struct host_text too_large = {-1, 7, u"9999999"};
    step("CambiarAltura(INT_MIN)");
    EXPORT(CambiarAltura)(INT_MIN);
    step("CambiarTamano(INT_MIN, INT_MAX)");
    EXPORT(CambiarTamano)(INT_MIN, INT_MAX);
    step("CambiarTamanoW(numero, texto)");
    EXPORT(CambiarTamanoW)(too_large.chars, not_a_number.chars);
    step("CambiarTamanoW(nulo, nulo)");
    EXPORT(CambiarTamanoW)(NULL, NULL);
}

static void identity_with_bad_input(void) {
    step("getServer*(nulo)");
    EXPORT(getServerGuidNet)(NULL);
    EXPORT(getServerNameNet)(NULL);
    EXPORT(getServerPublicT)(NULL);
    EXPORT(getServerGuidNetW)(NULL);
    EXPORT(getServerNameNetW)(NULL);
    EXPORT(getServerPublicTW)(NULL);
}

int main(int argc, char** argv) {
    if (argc != 3) {
        fprintf(stderr, "usage: %s module credential\n", argv[0]);
        return 2;
    }
    module = dlopen(argv[1], RTLD_NOW | RTLD_LOCAL);
    if (!module) {
        fprintf(stderr, "%s\n", dlerror());
        return 2;
    }
    char16_t credential[64] = {0};
    for (int i = 0; argv[2][i] && i < 63; ++i) credential[i] = (unsigned char)argv[2][i];

    step("VOpUnLoadDll antes de cargar");
    EXPORT(VOpUnLoadDll)();
    resize_with_bad_input();
    identity_with_bad_input();

    step("VOpLoadDllW(nulos)");
    EXPORT(VOpLoadDllW)(0, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL);
    resize_with_bad_input();
    step("VOpUnLoadDll");
    EXPORT(VOpUnLoadDll)();
    step("VOpUnLoadDll otra vez");
    EXPORT(VOpUnLoadDll)();

    step("VOpLoadDll(nulos)");
    EXPORT(VOpLoadDll)(0, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL);
    step("VOpLoadDllW sin descargar");
    EXPORT(VOpLoadDllW)(0, u"SQLITE", NULL, NULL, u"ADMIN", credential, u"1CSSSSSSSSS", u"\"AND", u";");
    resize_with_bad_input();
    step("VOpUnLoadDll");
    EXPORT(VOpUnLoadDll)();

    step("VOpLoadDllW(sesion)");
    EXPORT(VOpLoadDllW)(0, u"SQLITE", NULL, NULL, u"ADMIN", credential, u"1CSSSSSSSSS", NULL, NULL);
    resize_with_bad_input();
    step("VOpUnLoadDll");
    EXPORT(VOpUnLoadDll)();

    dlclose(module);
    step("fin");
    return 0;
}
