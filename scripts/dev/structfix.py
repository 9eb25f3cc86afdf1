import re,sys,glob
def split_args(s):
    out=[];depth=0;cur='';q=False
    i=0
    while i<len(s):
        c=s[i]
        if q:
            cur+=c
            if c=='\\': cur+=s[i+1]; i+=2; continue
            if c=='"': q=False
        elif c=='"': q=True; cur+=c
        elif c in '({[': depth+=1; cur+=c
        elif c in ')}]': depth-=1; cur+=c
        elif c==',' and depth==0: out.append(cur.strip()); cur=''
        else: cur+=c
        i+=1
    if cur.strip(): out.append(cur.strip())
    return out
def groups(text,start):
    # text[start]=='{' ; return inner content and end index
    depth=0;q=False;i=start
    while i<len(text):
        c=text[i]
        if q:
            if c=='\\': i+=2; continue
            if c=='"': q=False
        elif c=='"': q=True
        elif c=='{': depth+=1
        elif c=='}':
            depth-=1
            if depth==0: return text[start+1:i],i
        i+=1
    return None,len(text)
for f in sys.argv[1:]:
    s=open(f).read()
    changed=False
    for m in re.finditer(r'struct (\w+) \{\n((?:[^{}]|\n)*?)\};',s):
        name=m.group(1); body=m.group(2)
        fields=[]
        for fl in re.finditer(r'^\s*([\w:<>\*\s]+?)\s+(\w+)(\[\d*\])?;',body,re.M):
            for _ in [0]: fields.append((fl.group(1).strip(),fl.group(2),fl.group(0)))
        inits=[]
        for im in re.finditer(re.escape(name)+r'\{',s):
            inner,_=groups(s,im.end()-1)
            if inner is not None: inits.append(split_args(inner))
        for am in re.finditer(r'(?:const )?(?:std::vector<'+re.escape(name)+r'>|'+re.escape(name)+r' \w+\[\w*\]) \w*\s*=?\s*\{',s):
            outer,_=groups(s,am.end()-1)
            if outer is None: continue
            for g in re.finditer(r'\{',outer):
                pass
            # top-level groups of outer
            i=0
            while i<len(outer):
                if outer[i]=='{':
                    inner,e=groups(outer,i)
                    inits.append(split_args(inner)); i=e+1
                else: i+=1
        keyidx=set()
        for args in inits:
            for k,a in enumerate(args):
                if a.startswith('key::') or a.startswith('ControlName::member('): keyidx.add((k, 'ControlName' if ('(' in a) else 'ControlKey'))
        newbody=body
        for k,t in keyidx:
            if k<len(fields) and fields[k][0] in ('const char*','std::string'):
                line=fields[k][2]
                newline=line.replace(fields[k][0],t,1)
                if t=='ControlKey' and any(kk==k and tt=='ControlName' for kk,tt in keyidx): newline=line.replace(fields[k][0],'ControlName',1)
                newbody=newbody.replace(line,newline,1)
        if newbody!=body:
            s=s.replace(body,newbody,1); changed=True
            print(f,name,sorted(keyidx))
    if changed: open(f,'w').write(s)
