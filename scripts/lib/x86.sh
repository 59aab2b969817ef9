# Whether this machine can run the 32-bit build: found out by trying, never guessed.
# Some kernels refuse 32-bit programs outright (execve answers ENOEXEC, "Exec format error"),
# with every package installed. There Debian's qemu-user can still run them, emulated, through
# a binfmt_misc entry for i386 programs: far slower, but it proves the build's arithmetic.
# Source it after common.sh.
# shellcheck shell=bash

QUORVANE_WINE32=${WINE32:-/usr/lib/wine/wine}
QUORVANE_X86_BINFMT=/proc/sys/fs/binfmt_misc
QUORVANE_X86_ENTRY=quorvane-i386
QUORVANE_X86_REFUSED="32-bit programs cannot run on this machine (the kernel refuses them)"

# True when Wine's 32-bit loader starts: its own --version, the smallest thing it can run.
x86_loader_runs() {
  "$QUORVANE_WINE32" --version >/dev/null 2>&1
}

# The same, with the reason on standard error when it does not.
x86_check_loader() {
  local out
  out=$("$QUORVANE_WINE32" --version 2>&1) && return 0
  note "$QUORVANE_WINE32 --version: ${out:-no output}"
  return 1
}

# Registers qemu-i386 for i386 programs unless an entry already runs them, then tries the loader
# again. The entry is the whole machine's: x86_emulation_stop removes it again.
x86_emulation_start() {
  [ "$(id -u)" -eq 0 ] || return 1
  ensure_packages qemu-user || return 1
  [ -x /usr/bin/qemu-i386 ] || return 1
  if [ ! -e "$QUORVANE_X86_BINFMT/register" ]; then
    mount -t binfmt_misc binfmt_misc "$QUORVANE_X86_BINFMT" 2>/dev/null || return 1
  fi
  if [ ! -e "$QUORVANE_X86_BINFMT/$QUORVANE_X86_ENTRY" ]; then
    # The i386 ELF header of an executable or a shared object; F opens qemu-i386 now, so the
    # entry works from any mount namespace.
    local magic='\x7fELF\x01\x01\x01\x00\x00\x00\x00\x00\x00\x00\x00\x00\x02\x00\x03\x00'
    local mask='\xff\xff\xff\xff\xff\xfe\xfe\x00\xff\xff\xff\xff\xff\xff\xff\xff\xfe\xff\xff\xff'
    printf ':%s:M::%s:%s:/usr/bin/qemu-i386:F\n' "$QUORVANE_X86_ENTRY" "$magic" "$mask" \
      >"$QUORVANE_X86_BINFMT/register" 2>/dev/null || return 1
    QUORVANE_X86_OWN_ENTRY=1
  fi
  x86_loader_runs && return 0
  x86_emulation_stop
  return 1
}

x86_emulation_stop() {
  if [ "${QUORVANE_X86_OWN_ENTRY:-0}" = 1 ]; then
    echo -1 >"$QUORVANE_X86_BINFMT/$QUORVANE_X86_ENTRY" 2>/dev/null || true
    QUORVANE_X86_OWN_ENTRY=0
  fi
}

# Sets QUORVANE_X86_MODE to how this machine runs 32-bit programs: native, emulated or none.
# QUORVANE_X86_RUN set to emulated or none takes that path on a machine that could do more, to
# prove it.
x86_detect() {
  local forced=${QUORVANE_X86_RUN:-}
  if [ "$forced" != emulated ] && [ "$forced" != none ] && x86_check_loader; then
    QUORVANE_X86_MODE=native
  elif [ "$forced" != none ] && x86_emulation_start; then
    QUORVANE_X86_MODE=emulated
  else
    QUORVANE_X86_MODE=none
  fi
}
