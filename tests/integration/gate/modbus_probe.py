#!/usr/bin/env python3
"""Reads qx4gate's Modbus server as an independent client would (Debian's
python3-pymodbus) and prints what it found, one `key=value` a line.

    modbus_probe.py PORT UNIT BEAMS MISSING_UNIT
"""
import sys

from pymodbus.client import ModbusTcpClient


def main():
    port, unit, beams, missing = (int(a) for a in sys.argv[1:5])
    client = ModbusTcpClient("127.0.0.1", port=port)
    if not client.connect():
        print("connect=failed")
        return 1
    registers = client.read_input_registers(0, 7, slave=unit)
    print("registers=" + ("error" if registers.isError() else
                          " ".join(str(r) for r in registers.registers)))
    inputs = client.read_discrete_inputs(0, beams, slave=unit)
    print("inputs=" + ("error" if inputs.isError() else
                       "".join("1" if b else "0" for b in inputs.bits[:beams])))
    past = client.read_discrete_inputs(0, beams + 1, slave=unit)
    print("past_last_beam=" + ("error" if past.isError() else "read"))
    for name, answer in (("write_register", client.write_register(0, 1, slave=unit)),
                         ("write_coil", client.write_coil(0, True, slave=unit)),
                         ("read_holding", client.read_holding_registers(0, 1, slave=unit))):
        print(name + "=" + (str(answer.exception_code) if answer.isError() else "accepted"))
    other = client.read_input_registers(0, 7, slave=missing)
    print("missing_unit=" + (str(other.exception_code) if other.isError() else "read"))
    client.close()
    return 0


if __name__ == "__main__":
    sys.exit(main())
