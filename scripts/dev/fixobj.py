import re,sys
log=open(sys.argv[1]).read()
pat=re.compile(r'^(/\S+|\.\./\.\./\S+):(\d+):(\d+): error: no matching function for call to .*?(setObjectName|QString::fromUtf8)\((?:const )?velmora::ControlKey&?\)',re.M)
fixes={}
for m in pat.finditer(log):
    f=m.group(1).replace('../../','/work/main/')
    fixes.setdefault(f,set()).add((int(m.group(2)),m.group(4)))
for f,lines in fixes.items():
    L=open(f).read().split('\n')
    for ln,fn in lines:
        s=L[ln-1]
        if fn=='setObjectName':
            s2=re.sub(r'setObjectName\(((?:[^()]|\([^()]*\))*)\)', lambda m: m.group(0) if m.group(1).startswith(('qs(','Q')) else f'setObjectName(qs({m.group(1)}))', s)
        else:
            s2=re.sub(r'QString::fromUtf8\(((?:[^()]|\([^()]*\))*)\)', lambda m: f'qs({m.group(1)})', s)
        if s2==s: print('nochange',f,ln,s)
        L[ln-1]=s2
    open(f,'w').write('\n'.join(L)); print('fixed',f,len(lines))
