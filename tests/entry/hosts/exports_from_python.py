"""A host written in Python: loads the module given as the first argument
with ctypes and calls every export with bad input; the second argument is
the credential of the load with a complete session. "fin" means every call
came back."""
import ctypes
import sys


def step(what):
    print(what, flush=True)


class HostText(ctypes.Structure):
    """A constant text of the host's runtime: count -1, length, characters."""
    _fields_ = [("count", ctypes.c_int32), ("length", ctypes.c_int32), ("chars", ctypes.c_uint16 * 16)]

    def __init__(self, text):
        units = text.encode("utf-16-le")
        chars = (ctypes.c_uint16 * 16)(*[int.from_bytes(units[i:i + 2], "little") for i in range(0, len(units), 2)])
        super().__init__(-1, len(text), chars)

    def pointer(self):
        return ctypes.c_void_p(ctypes.addressof(self) + HostText.chars.offset)


def utf16(text):
    return ctypes.create_string_buffer(text.encode("utf-16-le") + b"\0\0")


def main(module_path, credential):
    module = ctypes.CDLL(module_path)
    texts = [ctypes.c_void_p] * 8
    module.VOpLoadDllW.argtypes = [ctypes.c_uint32] + texts
    module.VOpLoadDllW.restype = ctypes.c_uint32
    module.VOpLoadDll.argtypes = [ctypes.c_uint32] + texts
    module.VOpLoadDll.restype = ctypes.c_uint32
    module.CambiarTamanoW.argtypes = [ctypes.c_void_p, ctypes.c_void_p]
    module.CambiarAltura.argtypes = [ctypes.c_int32]
    module.CambiarTamano.argtypes = [ctypes.c_int32, ctypes.c_int32]
    getters = ["getServerGuidNet", "getServerNameNet", "getServerPublicT",
               "getServerGuidNetW", "getServerNameNetW", "getServerPublicTW"]
    for name in getters:
        getattr(module, name).argtypes = [ctypes.c_void_p]

    not_a_number = HostText("alto")
    empty = HostText("")

    def resize_with_bad_input():
        step("CambiarAltura/CambiarTamano extremos")
        module.CambiarAltura(-2**31)
        module.CambiarTamano(-2**31, 2**31 - 1)
        step("CambiarTamanoW(texto, vacio)")
        module.CambiarTamanoW(not_a_number.pointer(), empty.pointer())
        module.CambiarTamanoW(None, None)

    step("getServer*(None)")
    for name in getters:
        getattr(module, name)(None)
    resize_with_bad_input()
    step("VOpUnLoadDll antes de cargar")
    module.VOpUnLoadDll()

    step("VOpLoadDllW(None)")
    module.VOpLoadDllW(0, *([None] * 8))
    resize_with_bad_input()
    module.VOpUnLoadDll()

    step("VOpLoadDll(None)")
    module.VOpLoadDll(0, *([None] * 8))
    module.VOpUnLoadDll()

    step("VOpLoadDllW(sesion)")
    session = [utf16("SQLITE"), None, None, utf16("ADMIN"), utf16(credential), utf16("1CSSSSSSSSS"), None, None]
    module.VOpLoadDllW(0, *[ctypes.cast(text, ctypes.c_void_p) if text else None for text in session])
    resize_with_bad_input()
    module.VOpUnLoadDll()
    module.VOpUnLoadDll()
    step("fin")


if __name__ == "__main__":
    main(sys.argv[1], sys.argv[2])
